#!/usr/bin/env bash
# Drives the real program on the X display by mouse and keys: the teacher opens the options
# window, switches keyboard support and a password on, moves the administration folder to a new
# folder in network setup and saves; the next start of the program finds the moved folder
# through the pointer file. With SHOTS=<folder>, screenshots of both windows are kept there.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
work=$(mktemp -d)
pid=
trap 'rc=$?; if [ $rc -ne 0 ]; then cat "$work/out.log"; [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/failed.png"; fi; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
app=$work/app
moved="$work/school share/parlara"
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
for name in Anna Tom; do  # two saved recordings, to be carried along
    mkdir -p "$app/parlara saved speech/$name.story"
    printf ' 3.5 \r\n' >"$app/parlara saved speech/$name.story/timing"
done

WAIT_TENTHS=400
# shellcheck source=support/x11_windows.sh
source "$(dirname "$0")/support/x11_windows.sh"
start() {
    QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
    pid=$!
}
intro_to_menu() {
    local intro
    intro=$(wait_window '^Parlara introduction$')
    click_in "$intro" 5 5  # a corner: the menu opening beneath has no button there
    wait_gone '^Parlara introduction$'
    wait_window '^Parlara$'
}

start
answer '^Parlara$'  # the single-computer warning of a first start
menu=$(intro_to_menu)
click_in "$menu" 190 561  # Options: no password asked yet
options=$(wait_window '^Parlara Options$')
click_in "$options" 30 255  # "Use additional keyboard support"
click_in "$options" 32 411  # "Use this: " (the password)
click_in "$options" 227 411
xdotool type --delay 30 Lemon
shot options-window.png
click_in "$options" 110 537  # Change network options
network=$(wait_window '^Parlara Networking$')
xdotool search --onlyvisible --name '^Parlara Options$' >/dev/null 2>&1 && {
    echo "options window still shown beside network setup"; exit 1; }
shot network-setup.png

# The new admin folder is typed: select what the box holds, then type over it.
click_in "$network" 197 351
xdotool key ctrl+a
xdotool type --delay 20 "$moved?"
click_in "$network" 115 492  # Use my new folder
answer '^Parlara Save setup$'  # Created Directory
answer '^Changing saved speech location$'
shot network-setup-moved.png
click_in "$network" 550 532  # Save and use
wait_gone '^Parlara Networking$'
options=$(wait_window '^Parlara Options$')
click_in "$options" 635 537  # Save and use
wait_gone '^Parlara Options$'
wait_window '^Parlara$' >/dev/null

grep -qx "\"$moved\"" <(tr -d '\r' <"$app/stpath.stp") || {
    echo "pointer file wrong:"; cat "$app/stpath.stp"; exit 1; }
[ -d "$moved/parlara picture sets" ] && [ -d "$moved/parlara saved speech" ] || {
    echo "new admin folder incomplete"; ls -R "$moved"; exit 1; }
[ -f "$moved/parlara saved speech/Tom.story/timing" ] || { echo "recordings not copied"; exit 1; }
[ "$(sed -n 23p "$moved/parlara.options" | tr -d '\r')" = "#TRUE#" ] || {
    echo "keyboard support not saved in the new folder"; exit 1; }
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=

# A fresh start: no warning (the pointer file leads to the moved folder), straight to the
# introduction, and the options come from the new folder.
start
wait_window '^Parlara introduction$' >/dev/null
xdotool search --onlyvisible --name '^Parlara$' >/dev/null 2>&1 && {
    echo "a warning was shown at the second start"; exit 1; }
menu=$(intro_to_menu)
# The password saved in the moved folder now guards the options, in any letter case.
click_in "$menu" 190 561
prompt=$(wait_window '^Parlara Teacher Password$')
eval "$(xdotool getwindowgeometry --shell "$prompt")"
xdotool mousemove $((X + 20)) $((Y + 20))
xdotool type --delay 30 LEMON
xdotool key Return
wait_gone '^Parlara Teacher Password$'
wait_window '^Parlara Options$' >/dev/null
echo "moved the admin folder by mouse and keys; the next start found it"
