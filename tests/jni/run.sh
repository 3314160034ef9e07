#!/usr/bin/env bash
# Runs TitleScreenTest in a JVM that checks every JNI call, then reads the log.
# usage: run.sh JAVA LIBRARY_FOLDER CLASS_PATH SCENARIO RESOURCES [AD_UNIT]
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    cat "$scratch/log"
    echo "FAILED: $1"
    exit 1
}

# On a window of an X server of its own for the scenario "window", and off screen for the others.
on_display=()
[[ $4 != window ]] || on_display=(xvfb-run -a -s "-screen 0 640x480x24")
"${on_display[@]}" "$1" -Xcheck:jni --enable-native-access=ALL-UNNAMED -Djava.library.path="$2" -cp "$3" -Dscenario="$4" \
    com.dulvenhask.morvitlaqueb.TitleScreenTest "$5" "$scratch/data" "${@:6}" &>"$scratch/log" || fail "the playthrough"

! grep -qE '^(WARNING|Warning|FATAL)' "$scratch/log" || fail "the JVM warns of nothing"
[[ $(grep ' scale$' "$scratch/log" | tr -d 'scale\n') == "720 720 0 0 0 0 " ]] || fail "ScaleMyView logs its number twice"
grep -q 'Back Key Click' "$scratch/log" || fail "the back key arrives"

# The age of the surface's pixels that the renderer is given before each frame, as it changes: nothing to count on
# at first and after a new context, and the last frame once one has been shown, where the surface keeps it.
ages=$(grep '^the surface holds' "$scratch/log" | sed 's/the frame drawn [0-9]* before/a frame/' | tr '\n' ';')
if [[ $4 == window ]]; then
    grep -Eq '^the drawing surface (keeps its pixels across a swap|tells the age of its pixels)' "$scratch/log" ||
        fail "the window's surface keeps the last frame"
    fresh="the surface holds nothing to count on;the surface holds a frame;"
    [[ $ages == "$fresh$fresh" ]] || fail "the frames count on the last one but after a new context: $ages"
else
    grep -q '^the drawing surface keeps nothing to count on' "$scratch/log" || fail "an off-screen surface keeps nothing"
    [[ $ages == "the surface holds nothing to count on;" ]] || fail "no frame counts on an earlier one: $ages"
fi

case $4 in
bare) grep -q 'no Java method showMore' "$scratch/log" || fail "a missing method is logged" ;;
throwing) grep -q 'exception in Java method showMore' "$scratch/log" || fail "an exception is logged" ;;
*) ! grep -q ' Java ' "$scratch/log" || fail "every method is found" ;;
esac
