#!/usr/bin/env bash
# Without a sound device the game says so in one line, and ALSA adds none of its own.
# usage: silent.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/harness.sh"
under_own_xvfb "$0" "$@"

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
