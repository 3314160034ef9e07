#!/usr/bin/env bash
# Installs the build, and plays the installed game in a real window with a real mouse.
# usage: window.sh BUILD_FOLDER
set -euo pipefail
build=$1

source "$(dirname "$0")/harness.sh"
under_own_xvfb --screen-file "$0" "$@"

logged() { grep -q "$1" "$scratch/log"; }
times_logged() { grep -c "$1" "$scratch/log"; }
logged_more_than() { (($(times_logged "$2") > $1)); }
colourful() { (($(od -An -v -w4 -tx4 "$scratch/Xvfb_screen0" | awk '!seen[$0]++' | wc -l) > 2000)); }
wake_ups() { grep ^voluntary_ctxt_switches "/proc/$game/status"; }
asleep() { local before=$(wake_ups); sleep 0.5; [[ $(wake_ups) == "$before" ]]; }

DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >/dev/null
# Started as a desktop menu starts it: by the entry's command, found on the path, with the entry's icon.
entry=$scratch/root/usr/share/applications/wobbly-house.desktop
entry_says() { sed -n "s/^$1=//p" "$entry"; }
[[ -f $scratch/root/usr/share/icons/hicolor/256x256/apps/$(entry_says Icon).png ]] || fail "the menu entry has its icon"
read -ra command <<<"$(entry_says Exec)"
cd /
# start OPTION...
start() {
    env -u WAYLAND_DISPLAY PATH="$scratch/root/usr/bin:$PATH" LC_ALL=de_DE.UTF-8 XDG_DATA_HOME="$scratch/data" \
        SDL_AUDIODRIVER=none "${command[@]}" "$@" 2>"$scratch/log" &
    game=$!
}
start --verbose
trap 'kill $game 2>/dev/null || true' EXIT

await "the title screen is drawn" colourful
window=$(xdotool search --name '^Wobbly House$')
[[ $(xdotool getwindowgeometry "$window") == *920x613* ]] || fail "the window fits a small display"
logged 'call_multilang(2)' || fail "the language is the locale's"
logged '^no sound' || fail "it says that there is no sound device"
# Under Xvfb the window's EGL surface keeps its pixels across a swap; another driver may tell their age instead.
logged 'the drawing surface \(keeps its pixels across a swap\|tells the age of its pixels\)' ||
    fail "the window's surface keeps the last frame"
logged 'the surface holds the frame drawn' || fail "the frames after the first count on the one before"

# The reward popup calls the host five times a second for as long as the game runs.
xdotool windowunmap --sync "$window"
await "it sleeps while the window is away" asleep
calls=$(times_logged hideMore)
xdotool windowmap --sync "$window"
await "it goes on when the window is back" logged_more_than "$calls" hideMore

# At this size a pixel is half a unit of the grid; the first day's card is at (210, 418).
forgotten=$(times_logged 'holds nothing to count on')
xdotool windowsize --sync "$window" 512 384
await "it goes on at a new size" logged_more_than "$(times_logged hideMore)" hideMore
counts_on_the_last_again() { [[ $(grep 'the surface holds' "$scratch/log" | tail -n 1) == *'frame drawn'* ]]; }
logged_more_than "$forgotten" 'holds nothing to count on' || fail "a new size counts on nothing of the surface"
await "the frames at the new size count on the one before" counts_on_the_last_again
await "the title is drawn at the new size" colourful
xdotool mousemove --window "$window" 105 175 click 1
await "a click claims the daily reward" grep -x TotalCoinsInGame=10 "$scratch/data/wobbly-house/progress.txt"

press_escape() { xdotool windowfocus "$window" key Escape && logged 'Back Key Click'; }
await "Escape is the back key" press_escape

kill "$game"
wait "$game" || fail "it ends cleanly"
! logged '^missing:' || fail "nothing is missing"

# There is no window manager here to make a window full screen.
fills_display() { [[ $(xdotool getwindowgeometry "$(xdotool search --name '^Wobbly House$')") == *1000x700* ]]; }
start --fullscreen
await "full screen fills the display" fills_display
