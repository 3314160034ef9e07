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

"$1" -Xcheck:jni --enable-native-access=ALL-UNNAMED -Djava.library.path="$2" -cp "$3" -Dscenario="$4" \
    com.dulvenhask.morvitlaqueb.TitleScreenTest "$5" "$scratch/data" "${@:6}" &>"$scratch/log" || fail "the playthrough"

! grep -qE '^(WARNING|Warning|FATAL)' "$scratch/log" || fail "the JVM warns of nothing"
[[ $(grep ' scale$' "$scratch/log" | tr -d 'scale\n') == "720 720 0 0 0 0 " ]] || fail "ScaleMyView logs its number twice"
grep -q 'Back Key Click' "$scratch/log" || fail "the back key arrives"

case $4 in
bare) grep -q 'no Java method showMore' "$scratch/log" || fail "a missing method is logged" ;;
throwing) grep -q 'exception in Java method showMore' "$scratch/log" || fail "an exception is logged" ;;
*) ! grep -q ' Java ' "$scratch/log" || fail "every method is found" ;;
esac
