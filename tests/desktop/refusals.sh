#!/usr/bin/env bash
# What the game cannot run with costs one clear line and an exit code of 1.
# usage: refusals.sh PROGRAM
set -uo pipefail
game=$1
failures=0
# Should the game start after all, it is to leave the real progress alone.
export XDG_DATA_HOME=/dev/null

# refuses WORDS COMMAND...
refuses() {
    local said status
    said=$("${@:2}" 2>&1)
    status=$?
    if ((status != 1)) || [[ $said != "wobbly-house: "*"$1"* || $said == *$'\n'* ]]; then
        echo "FAILED: '${*:2}' exited with $status and said: $said"
        failures=$((failures + 1))
    fi
}

refuses "unknown option" "$game" --colour
refuses "needs a value" "$game" --data-dir
for size in 800 800x x600 0x0 -800x600 800x600x2 99999999999x600; do
    refuses "bad size" "$game" --size "$size"
done
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game"
refuses "OpenGL" xvfb-run -a -s "-screen 0 640x480x24 -extension GLX" \
    env -u WAYLAND_DISPLAY __EGL_VENDOR_LIBRARY_FILENAMES=none timeout 20 "$game"

"$game" --help | grep -q -- --fullscreen || { echo "FAILED: --help"; exit 1; }
exit $failures
