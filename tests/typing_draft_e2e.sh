#!/usr/bin/env bash
# The real program on the X display: a pupil opens a recording in the transcription window and
# types (keys and an accent key); the program is killed with SIGKILL; started again on the same
# recording, the typing is back (read through the copy button and the X clipboard); saving it
# through the real save dialog writes the file and removes the draft.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 77; }
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; cat "$work/out.log" >&2; rm -rf "$work"' EXIT
app=$work/app
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
rec="$app/parlara saved speech/Trip.story"
mkdir -p "$rec"
sox -q -n -r 16000 -c 1 -b 16 "$rec/Trip.wav" synth 5 sine 440 vol 0.2
cp "$app/nopictures.gif" "$rec/picture01.gif"
printf ' \r\n' >"$rec/timing"
export XDG_DATA_HOME=$work/data
drafts="$XDG_DATA_HOME/parlara/typing drafts"

source "$(dirname "$0")/support/x11_windows.sh"
# click X Y inside the window whose geometry was read last
click() { xdotool mousemove $((WX + $1)) $((WY + $2)) click 1; sleep 0.3; }

start_and_open_trip() {
    QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
    pid=$!
    if [ ! -f "$app/stpath.stp" ]; then
        warning=$(wait_window '^Parlara$')
        # A key sent to the window (--window) could leave Return held down on the X server when
        # the box closed on the press: it then repeated into the typing box. Focus, then type.
        xdotool windowfocus --sync "$warning" 2>/dev/null || true
        xdotool key Return
        wait_gone '^Parlara$'
    fi
    intro=$(wait_window '^Parlara introduction$')
    eval "$(xdotool getwindowgeometry --shell "$intro")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    wait_gone '^Parlara introduction$'
    menu=$(window_of_size 600 600)
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    WX=$X WY=$Y
    click 300 388  # "Type something"
    win=$(window_of_size 798 598)
    eval "$(xdotool getwindowgeometry --shell "$win")"
    WX=$X WY=$Y
    click 300 194  # the first recording in the picker's list
    click 501 462  # the green OK button
}

start_and_open_trip
click 400 330  # into the typing box (the pointer stays there: focus follows it)
xdotool type --delay 40 "Le chat est a la cafeteria, cest g"
click 342 502  # the key "é"
xdotool mousemove $((WX + 400)) $((WY + 330))
sleep 4        # the draft is kept a few seconds after the last change
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
ls "$drafts"/*.txt >/dev/null || { echo "no draft was kept"; exit 1; }

start_and_open_trip
click 692 572  # Copy
got=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING)
want="Le chat est a la cafeteria, cest gé"
if [ "$got" != "$want" ]; then
    echo "after the restart the box holds '$got'"
    printf '%s' "$got" | od -c | head -20
    ls -l "$drafts"; od -c "$drafts"/*.txt | head -20
    exit 1
fi

click 404 572  # Save: the save dialog opens with the focus in its file name
dialog=$(wait_window '^Save your typing$')
# The dialog lies above the pointer, which stays on the transcription window: keys reach the
# dialog only once the program has given it the keyboard, some time after it is shown.
wait_focus "$dialog"
xdotool type --delay 20 "$work/chat"
xdotool key Return
wait_gone '^Save your typing$'
# The dialog goes before the file is written (checked, written beside, synced, renamed), and the
# draft goes once the save is done: that, not the dialog, says when to look at the file.
for _ in $(seq "$WAIT_TENTHS"); do [ -z "$(ls -A "$drafts")" ] && break; sleep 0.1; done
[ -z "$(ls -A "$drafts")" ] || { echo "the draft stayed after saving"; ls -l "$work"; exit 1; }
# A name typed without an ending gets the filter's ".txt", as desktop programs do.
[ ! -e "$work/chat" ] || { echo "saved without its ending"; ls -l "$work"; exit 1; }
printf '%s\r\n' "$want" | cmp - "$work/chat.txt" || { echo "saved file differs"; od -c "$work/chat.txt"; exit 1; }
echo "typing survived SIGKILL, came back on the same recording and was saved; draft removed"
