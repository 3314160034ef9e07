# shellcheck shell=bash
# What the scripts that run the game under their own Xvfb share; each sources this first.

# under_own_xvfb [--screen-file] SCRIPT ARG...: runs the script again on a private Xvfb of 1000 x 700, with a scratch
# folder of its own that is removed afterwards, and exits with its status; in that second run it returns at once.
# With --screen-file, the server keeps its screen in the scratch folder, where xwd can read it.
under_own_xvfb() {
    [[ -v scratch ]] && return
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    local server="-screen 0 1000x700x24"
    if [[ $1 == --screen-file ]]; then
        server+=" -fbdir $scratch"
        shift
    fi
    local status=0
    scratch=$scratch xvfb-run -a -s "$server" "$@" || status=$?
    exit "$status"
}

fail() {
    echo "FAILED: $1"
    tail -n 20 "$scratch/log"
    exit 1
}

# await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + 30))
    until "${@:2}" &>/dev/null; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}
