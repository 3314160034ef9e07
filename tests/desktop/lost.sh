#!/usr/bin/env bash
# A window destroyed from outside ends the game as closing it does: with exit status 0 and no error, shown or hidden.
# usage: lost.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "$0")/harness.sh"
under_own_xvfb "$0" "$@"

ended() { ! kill -0 "$game"; }
progress=$scratch/data/wobbly-house/progress.txt

# lose WHAT COMMAND...   starts the game, runs the command once its window is $window, then destroys the window
lose() {
    env -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" SDL_AUDIODRIVER=none "$program" --verbose 2>"$scratch/log" &
    game=$!
    await "$1: the window is there" xdotool search --onlyvisible --name '^Wobbly House$'
    window=$(xdotool search --onlyvisible --name '^Wobbly House$')
    # The reward popup calls the host five times a second.
    await "$1: the title runs" grep -q hideMore "$scratch/log"
    "${@:2}"
    xdotool windowclose "$window"
    await "$1: it ends" ended
    wait "$game" || fail "$1: it ends cleanly, not with status $?"
    ! grep -q 'X Error\|^wobbly-house:' "$scratch/log" || fail "$1: it reports no error"
    [[ $(tail -n 1 "$progress") == end && ! -e $progress.damaged ]] || fail "$1: the progress is whole"
}

# Each run's window has an id of its own, known only once it is there.
hide() { xdotool windowunmap --sync "$window"; }

lose "shown" true
lose "hidden" hide
