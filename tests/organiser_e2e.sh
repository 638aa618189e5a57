#!/usr/bin/env bash
# Drives the picture set organiser of the real program on the X display with the keyboard alone
# (after one click on the menu's teacher button; the introduction is left with Enter): choose a
# set, take the shown picture out of it, bring it back, create a new set. With SHOTS=<folder>,
# screenshots are kept there.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
work=$(mktemp -d)
pid=
trap 'rc=$?; if [ $rc -ne 0 ]; then cat "$work/out.log"; fi; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
app=$work/app
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
sets="$app/parlara picture sets"
park="$sets/A day at the park.storypics"
pictures() { find "$1" -maxdepth 1 -type f | wc -l; }
before=$(pictures "$park")
[ "$before" -ge 2 ] || { echo "the park set needs two pictures"; exit 1; }

source "$(dirname "$0")/support/x11_windows.sh"

QT_QPA_PLATFORM=xcb "$app/parlara" >"$work/out.log" 2>&1 &
pid=$!
answer '^Parlara$'  # the single-computer warning of a first start
intro=$(wait_window '^Parlara introduction$')
point_at "$intro"
xdotool key Return
wait_gone '^Parlara introduction$'
menu=$(wait_window '^Parlara$')
click_in "$menu" 390 561  # Organise pictures: no password asked yet
organiser=$(wait_window '^Organise picture sets$')
xdotool search --onlyvisible --name '^Parlara$' >/dev/null 2>&1 && {
    echo "main menu still shown beside the organiser"; exit 1; }
point_at "$organiser"

# The set list has the keys: the first set is chosen.
xdotool key Down Up Return
sleep 0.5
# Tab order: set list, Open selected, Open all, Delete picture.
xdotool key Tab Tab Tab
shot organiser-keyboard.png
xdotool key Return
for _ in $(seq 50); do [ "$(pictures "$park")" -eq $((before - 1)) ] && break; sleep 0.1; done
[ "$(pictures "$park")" -eq $((before - 1)) ] || { echo "Delete did not take a picture out"; exit 1; }
[ "$(pictures "$park/hidden")" -eq 1 ] || { echo "the picture is not in hidden"; exit 1; }

xdotool key Tab Return  # Restore deleted
for _ in $(seq 50); do [ "$(pictures "$park")" -eq "$before" ] && break; sleep 0.1; done
[ "$(pictures "$park")" -eq "$before" ] || { echo "Restore did not bring the picture back"; exit 1; }

# Previous, Next, Paste picture, (Save picture is inactive), New picture set.
xdotool key Tab Tab Tab Tab Return
sleep 0.5
xdotool type --delay 30 "Farm trip"
shot organiser-new-set.png
xdotool key Return
for _ in $(seq 50); do [ -d "$sets/Farm trip.storypics" ] && break; sleep 0.1; done
[ -d "$sets/Farm trip.storypics" ] || { echo "the new set was not made"; ls "$sets"; exit 1; }
kill -0 "$pid"
echo "chose a set, took a picture out and back, and made a set with the keyboard"
