#!/usr/bin/env bash
# The real program told to end (SIGTERM, SIGHUP: a logout, a shutdown) while a start-up question
# is on screen: it ends at once, whichever question it is, and writes nothing on its way out.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
work=$(mktemp -d)
pid=
trap 'rc=$?; [ $rc -ne 0 ] && cat "$work/out.log" 2>/dev/null; [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/support/x11_windows.sh"

# case: what the application folder holds | the question shown | the signal
run_case() {
    local setup=$1 question=$2 signal=$3
    rm -rf "$work/app"
    mkdir -p "$work/app"
    cp -r "$built/." "$work/app/"
    rm -f "$work/app/stpath.stp" "$work/app/parlara.options"
    case $setup in
        missing-admin) printf '"%s"\r\n' "$work/gone" >"$work/app/stpath.stp" ;;
        no-options) printf '"%s"\r\n' "$work/app" >"$work/app/stpath.stp" ;;
        first-start) ;;
    esac
    local before
    before=$(ls -l --time-style=full-iso "$work/app" | md5sum)
    QT_QPA_PLATFORM=xcb "$work/app/parlara" >"$work/out.log" 2>&1 &
    pid=$!
    wait_window "$question" >/dev/null
    sleep 0.5
    kill "-$signal" "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$setup: still running 10 s after SIG$signal during '$question'"
        exit 1
    fi
    wait "$pid" 2>/dev/null || true
    pid=
    [ "$(ls -l --time-style=full-iso "$work/app" | md5sum)" = "$before" ] || {
        echo "$setup: files were written on the way out"; ls -l "$work/app"; exit 1; }
    echo "$setup: ended on SIG$signal during '$question'"
}

run_case missing-admin '^Parlara$' TERM      # "Unable to find admin folder", then more questions
run_case missing-admin '^Parlara$' HUP
run_case first-start '^Parlara$' TERM        # the single-computer warning
run_case no-options '^Options File Problem$' TERM
