#!/usr/bin/env bash
# The real program moving its data in network setup when things go wrong: the disk of the new
# folder is full (the teacher stays in network setup, the program does not end by itself), and
# the program is killed in the middle of copying a large picture set (the next start finds
# everything where it was: options, password, recordings, and nothing half-copied).
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
[ "$(id -u)" = 0 ] || { echo "needs root for a small disk"; exit 77; }
work=$(mktemp -d)
pid=
small=$work/small
trap 'rc=$?; [ $rc -ne 0 ] && cat "$work/out.log" 2>/dev/null; [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; umount "$small" 2>/dev/null || true; rm -rf "$work"' EXIT
app=$work/app
WAIT_TENTHS=300
source "$(dirname "$0")/support/x11_windows.sh"

start() {
    QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
    pid=$!
}
stop() {
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}
to_network_setup() {
    local intro menu options
    intro=$(wait_window '^Parlara introduction$')
    click_in "$intro" 5 5
    wait_gone '^Parlara introduction$'
    menu=$(wait_window '^Parlara$')
    click_in "$menu" 190 561  # Options
    options=$(wait_window '^Parlara Options$')
    click_in "$options" 110 537  # Change network options
    wait_window '^Parlara Networking$'
}
type_new_folder() {  # network setup window, folder
    click_in "$1" 197 351
    xdotool key ctrl+a
    xdotool type --delay 10 "$2"
    click_in "$1" 115 492  # Use my new folder
}
option_line() { sed -n "${1}p" "$app/parlara.options" | tr -d '\r'; }

# An installation in use: options of its own, two recordings and a large picture set.
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
start
answer '^Parlara$'  # the single-computer warning of a first start, which writes the defaults
wait_window '^Parlara introduction$' >/dev/null
stop
sed -i '11s/.*/3\r/; 23s/.*/#TRUE#\r/' "$app/parlara.options"
for name in Anna Tom; do
    mkdir -p "$app/parlara saved speech/$name.story"
    printf ' 3.5 \r\n' >"$app/parlara saved speech/$name.story/timing"
done
mkdir -p "$app/parlara picture sets/Big.storypics"
head -c 300M /dev/zero >"$app/parlara picture sets/Big.storypics/huge.bmp"
options_before=$(md5sum <"$app/parlara.options")
pointer_before=$(md5sum <"$app/stpath.stp")

# 1. The new folder's disk is full: told why, still in network setup, the program still runs.
mkdir -p "$small"
mount -t tmpfs -o size=256k tmpfs "$small"
head -c 250k /dev/zero >"$small/filler" 2>/dev/null || true
start
network=$(to_network_setup)
type_new_folder "$network" "$small/parlara"
for _ in 1 2 3 4 5; do  # every box the move shows is answered
    box=$(WAIT_TENTHS=30 wait_window '^(Parlara Save setup|Parlara|Changing saved speech location)$' 2>/dev/null) || break
    [ "$box" = "$network" ] && break
    answer "^$(xdotool getwindowname "$box")\$"
done
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "the program ended by itself after the error box"; exit 1; }
xdotool search --onlyvisible --name '^Parlara Networking$' >/dev/null || {
    echo "network setup is gone after a failed move"; exit 1; }
[ "$(md5sum <"$app/stpath.stp")" = "$pointer_before" ] || { echo "pointer file changed"; exit 1; }
[ -z "$(ls -A "$small" | grep -v '^filler$' || true)" ] || { echo "half-made data left:"; ls -lA "$small"; exit 1; }
stop
umount "$small"
echo "full disk: told why, still in network setup"

# 2. Killed in the middle of copying the large picture set.
start
network=$(to_network_setup)
moved="$work/new admin"
type_new_folder "$network" "$moved"
answer '^Parlara Save setup$'  # Created Directory
for _ in $(seq 300); do  # until part of the large picture is copied
    copied=$(find "$moved" -type f -size +4M 2>/dev/null | head -1 || true)
    [ -n "$copied" ] && break
    sleep 0.02
done
[ -n "$copied" ] || { echo "the copy was never seen under way"; exit 1; }
stop
echo "killed while copying $copied"

start
wait_window '^Parlara introduction$' >/dev/null
sleep 1
for title in '^Options File Problem$' '^Parlara$'; do
    xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 && {
        echo "the next start asked '$title'"; exit 1; }
done
stop
[ "$(md5sum <"$app/stpath.stp")" = "$pointer_before" ] || { echo "pointer file changed"; exit 1; }
[ "$(md5sum <"$app/parlara.options")" = "$options_before" ] || { echo "options changed"; exit 1; }
[ "$(option_line 11)" = 3 ] && [ "$(option_line 23)" = "#TRUE#" ] || { echo "options lost"; exit 1; }
[ -f "$app/parlara saved speech/Tom.story/timing" ] || { echo "recordings lost"; exit 1; }
leftover=$(find "$moved" -mindepth 1 2>/dev/null | head -5 || true)
[ -z "$leftover" ] || { echo "half-copied data left:"; echo "$leftover"; exit 1; }
echo "killed mid-copy: the next start found everything where it was, nothing half-copied"
