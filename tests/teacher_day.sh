#!/usr/bin/env bash
# A teacher's day with the real program on the X display, real files and a second "drive" (a
# folder bind-mounted and unmounted, so the test needs root): a new picture set with a picture,
# the options (a password, keyboard support), managing recordings (one of them a link to another
# folder, which must lose only the link; a folder no file manager can open), the data moved to
# the second drive, a restart, the drive pulled out, a restart, the drive plugged back, a
# restart. Nothing may be lost and every start must leave a clear way on.
# PHASES picks the phases to run (default: all); with SHOTS=<folder> screenshots are kept there.
set -euo pipefail
shopt -s inherit_errexit
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
[ "$(id -u)" = 0 ] || { echo "needs root to mount the second drive"; exit 77; }
work=$(mktemp -d)
pid=
clip=
disk=$work/disk   # what the second drive holds
drive=$work/drive # where it is mounted
cleanup() {
    rc=$?
    if [ $rc -ne 0 ] && [ $rc -ne 77 ]; then
        cat "$work/out.log" 2>/dev/null
        [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/teacher-day-failed.png"
    fi
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$clip" ] && kill "$clip" 2>/dev/null
    mountpoint -q "$drive" && umount "$drive"
    rm -rf "$work"
    exit $rc
}
trap cleanup EXIT
mkdir -p "$disk" "$drive"
mount --bind "$disk" "$drive" || { echo "cannot mount a folder here"; exit 77; }

app=$work/app
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
sets="$app/parlara picture sets"
speech="$app/parlara saved speech"
for name in Anna Tom; do
    mkdir -p "$speech/$name.story"
    printf ' 3.5 \r\n' >"$speech/$name.story/timing"
    printf 'RIFF' >"$speech/$name.story/$name.wav"
done
# A listed recording that is only a link to another folder, whose files are precious.
mkdir -p "$work/precious"
for f in notes.txt marks.csv; do echo "keep me" >"$work/precious/$f"; done
ln -s "$work/precious" "$speech/Trap.story"
moved="$drive/school/parlara"
# No file manager: the desktop's opener finds nothing to show a folder with.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\nexit 3\n' "$work/opened.log" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" XDG_DATA_HOME="$work/data"

WAIT_TENTHS=400
# shellcheck source=support/x11_windows.sh
source "$(dirname "$0")/support/x11_windows.sh"
phase() { [ -z "${PHASES:-}" ] || [[ " $PHASES " == *" $1 "* ]]; }
start() {
    QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
    pid=$!
}
stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}
intro_to_menu() {
    local intro
    intro=$(wait_window '^Parlara introduction$')
    click_in "$intro" 5 5
    wait_gone '^Parlara introduction$'
    window_of_size 600 600
}
# The program's own box without keyboard support: its OK button, bottom right.
own_box_ok() {
    local box
    box=$(window_of_size 480 '*')
    eval "$(xdotool getwindowgeometry --shell "$box")"
    click_in "$box" 402 $((HEIGHT - 47))
}
same_file() { cmp -s "$1" "$2" || { echo "$3"; exit 1; }; }

start
answer '^Parlara$'  # the single-computer warning of a first start
menu=$(intro_to_menu)

if phase organiser; then
    # A new picture set, and a pasted picture saved into it.
    click_in "$menu" 390 561  # Organise pictures: no password yet
    organiser=$(wait_window '^Organise picture sets$')
    click_in "$organiser" 545 545  # New picture set
    xdotool type --delay 30 "Farm"
    xdotool key Return
    for _ in $(seq 50); do [ -d "$sets/Farm.storypics" ] && break; sleep 0.1; done
    [ -d "$sets/Farm.storypics" ] || { echo "no new set"; exit 1; }
    convert -size 320x240 xc:orange "$work/cow.png"
    # In the foreground of a job of its own, its output closed: a forked xclip serves the
    # clipboard with this script's output still open, and the test run waits on it.
    xclip -quiet -selection clipboard -t image/png -i "$work/cow.png" >/dev/null 2>&1 &
    clip=$!
    click_in "$organiser" 245 545  # Paste picture
    click_in "$organiser" 395 545  # Save picture: the panel proposes "000000"
    xdotool key Return
    for _ in $(seq 50); do [ -s "$sets/Farm.storypics/000000.bmp" ] && break; sleep 0.1; done
    [ -s "$sets/Farm.storypics/000000.bmp" ] || { echo "the picture was not saved"; exit 1; }
    shot teacher-day-organiser.png
    point_at "$organiser"
    xdotool key Escape  # back to the menu
    wait_gone '^Organise picture sets$'
    menu=$(window_of_size 600 600)
fi

if phase options; then
    click_in "$menu" 190 561  # Options
    options=$(wait_window '^Parlara Options$')
    click_in "$options" 30 255   # keyboard support: the program's own boxes take keys
    click_in "$options" 32 411   # "Use this: " (the password)
    click_in "$options" 227 411
    xdotool type --delay 30 Lemon
    # Delete "Trap": the link goes, the folder it points to keeps every file.
    click_in "$options" 437 288  # the first recording
    xdotool key End
    click_in "$options" 643 293  # Delete recording
    box=$(window_of_size 480 '*')
    point_at "$box"
    xdotool key y
    sleep 1.5  # the box answers after its button has shown pressed for a moment
    [ "$(ls "$work/precious" | wc -l)" = 2 ] || {
        echo "the linked folder lost files:"; ls -la "$work/precious"; exit 1; }
    [ ! -e "$speech/Trap.story" ] && [ ! -L "$speech/Trap.story" ] || {
        echo "the link is still listed"; exit 1; }
    [ -d "$speech/Anna.story" ] && [ -d "$speech/Tom.story" ] || { echo "lost a recording"; exit 1; }
    # Open recording without a file manager: the folder's path is shown instead.
    click_in "$options" 437 288  # Anna
    click_in "$options" 643 331  # Open recording
    answer '^Parlara$'
    grep -qx "$speech/Anna.story" "$work/opened.log" || {
        echo "the opener was not asked for Anna's folder"; cat "$work/opened.log"; exit 1; }
fi

if phase move; then
    # Everything to the second drive.
    click_in "$options" 110 537  # Change network options
    network=$(wait_window '^Parlara Networking$')
    eval "$(xdotool getwindowgeometry --shell "$network")"
    [ "$WIDTH" -le 800 ] && [ "$HEIGHT" -le 600 ] || { echo "network setup is ${WIDTH}x$HEIGHT"; exit 1; }
    click_in "$network" 197 351
    xdotool key ctrl+a
    xdotool type --delay 20 "$moved"
    click_in "$network" 115 492  # Use my new folder
    answer '^Parlara Save setup$'  # Created Directory
    answer '^Changing saved speech location$'
    click_in "$network" 550 532  # Save and use
    wait_gone '^Parlara Networking$'
    options=$(wait_window '^Parlara Options$')
    click_in "$options" 635 537  # Save and use
    wait_gone '^Parlara Options$'
    menu=$(window_of_size 600 600)
    grep -qx "\"$moved\"" <(tr -d '\r' <"$app/stpath.stp") || { echo "pointer file wrong"; exit 1; }
    for rec in Anna Tom; do
        [ -f "$moved/parlara saved speech/$rec.story/timing" ] || { echo "$rec not moved"; exit 1; }
    done
    [ -f "$moved/parlara picture sets/Farm.storypics/000000.bmp" ] || { echo "the set not moved"; exit 1; }
    [ "$(sed -n 27p "$moved/parlara.options" | tr -d '\r')" = "#TRUE#" ] || {
        echo "the password is not on in the moved options"; exit 1; }
fi
stop

if phase restart; then
    # A restart finds the second drive through the pointer file, without a word.
    start
    menu=$(intro_to_menu)
    xdotool search --onlyvisible --name '^(Parlara|Unable to find admin folder)$' |
        grep -vx "$menu" && { echo "a message at the restart"; exit 1; }
    stop
fi

if phase pull; then
    [ -f "$app/stpath.stp" ] && grep -q "$drive" "$app/stpath.stp" ||
        printf '"%s"\r\n' "$moved" >"$app/stpath.stp"
    cp "$app/stpath.stp" "$work/pointer.before"
    cp "$app/parlara.options" "$work/options.before"
    umount "$drive"  # the drive is pulled out
    start
    # Which folder could not be reached is said; nothing is rewritten; the way on is clear.
    own_box_ok
    menu=$(intro_to_menu)
    same_file "$app/stpath.stp" "$work/pointer.before" "the pointer file was rewritten"
    same_file "$app/parlara.options" "$work/options.before" "the local options were replaced"
    # The teachers' windows stay behind a password meanwhile: the built-in one.
    click_in "$menu" 190 561
    prompt=$(wait_window '^Parlara Teacher Password$')
    point_at "$prompt"
    xdotool type --delay 30 quince
    xdotool key Return
    wait_gone '^Parlara Teacher Password$'
    options=$(wait_window '^Parlara Options$')
    shot teacher-day-drive-missing.png
    stop
    same_file "$app/stpath.stp" "$work/pointer.before" "the pointer file was rewritten"
fi

if phase plug; then
    mountpoint -q "$drive" || mount --bind "$disk" "$drive"  # plugged back in
    start
    menu=$(intro_to_menu)
    # The moved options are back in force: their password, not the built-in one.
    click_in "$menu" 190 561
    prompt=$(wait_window '^Parlara Teacher Password$')
    point_at "$prompt"
    xdotool type --delay 30 lemon
    xdotool key Return
    wait_gone '^Parlara Teacher Password$'
    wait_window '^Parlara Options$' >/dev/null
    stop
    for rec in Anna Tom; do
        [ -f "$moved/parlara saved speech/$rec.story/timing" ] || { echo "$rec lost"; exit 1; }
    done
    [ -f "$moved/parlara picture sets/Farm.storypics/000000.bmp" ] || { echo "the set lost"; exit 1; }
fi
echo "a teacher's day: set, options, recordings, move, restart, drive pulled and back; nothing lost"
