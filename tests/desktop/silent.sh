#!/usr/bin/env bash
# Without a sound device the game says so in one line, and ALSA adds none of its own.
# usage: silent.sh PROGRAM
set -euo pipefail
program=$1

if [[ ! -v scratch ]]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    scratch=$scratch xvfb-run -a -s "-screen 0 1000x700x24" "$0" "$@"
    exit
fi

# A device that no machine has: ALSA looks for it, and fails, as it does where there is no sound card.
env -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" SDL_AUDIODRIVER=alsa AUDIODEV=no-such-device \
    "$program" 2>"$scratch/log" &
game=$!
deadline=$((SECONDS + 30))
until grep -q '^no sound' "$scratch/log" || ((SECONDS > deadline)); do
    sleep 0.1
done
kill "$game"
wait "$game" || true
if [[ $(<"$scratch/log") != "no sound: "* || $(wc -l <"$scratch/log") != 1 ]]; then
    echo "FAILED: it said:"
    cat "$scratch/log"
    exit 1
fi
