#!/usr/bin/env bash
# A pupil listens to a recording and types it out with the keyboard alone (keyboard support on),
# in the real program on the X display: from the main menu through "Listen to something" and
# "Type something" to the end of the recording, what reaches the speakers is recorded; the class
# has the Polish accent keys, and the pupil types "ą" and "Ć" with them by keys. Then the
# same paths on a computer without any sound server: each ends in a message and the main menu,
# also Finished while Play still waits for the sound. With SHOTS=<folder>, screenshots are kept.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 77; }
command -v parecord >/dev/null || { echo "needs parecord"; exit 77; }
work=$(mktemp -d)
pid=
listener=
trap 'rc=$?; if [ $rc -ne 0 ]; then cat "$work/out.log"; fi; kill $pid $listener 2>/dev/null || true; rm -rf "$work"; exit $rc' EXIT
app=$work/app
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
export XDG_DATA_HOME=$work/data
saved="$app/parlara saved speech"
# Two recordings: "Ant" (3 s of tone, two pictures of a sample set) is the first in the list.
park="$app/parlara picture sets/A day at the park.storypics"
for name in Ant Bee; do
    rec="$saved/$name.story"
    mkdir -p "$rec"
    sox -q -n -r 16000 -c 1 -b 16 "$rec/$name.wav" synth 3 sine 440 vol 0.9
    cp "$park/01 arriving at the park.jpg" "$rec/picture01.jpg"
    cp "$park/02 feeding the ducks.gif" "$rec/picture02.gif"
    printf ' 1.5 \r\n' >"$rec/timing"
done

source "$(dirname "$0")/support/x11_windows.sh"

start() {
    QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
    pid=$!
}
keys() {  # keys to the window under the pointer, a little apart
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.3
    done
}
menu_by_keys() {  # from the introduction to the main menu
    intro=$(wait_window '^Parlara introduction$')
    point_at "$intro"
    keys Return
    wait_gone '^Parlara introduction$'
    menu=$(window_of_size 600 600)
    point_at "$menu"
}
answer_box() {  # the program's own message box: the key given; it closes a second later
    box=$(window_of_size 480 '*')
    point_at "$box"
    keys "$1"
    sleep 1.3
}
heard_seconds() {  # how long the tone was heard in the recording of the speakers
    sox "$1" "$work/trimmed.wav" silence 1 0.05 1% reverse silence 1 0.05 1% reverse
    soxi -D "$work/trimmed.wav"
}
listen_start() {
    parecord --device=speakers.monitor --latency-msec=20 --file-format=wav "$work/$1" &
    listener=$!
    sleep 0.5
}
listen_stop() {
    kill "$listener"
    wait "$listener" 2>/dev/null || true
    listener=
}

# First start (the single-computer warning), then keyboard support on in the options file.
start
answer '^Parlara$'
wait_window '^Parlara introduction$' >/dev/null
kill "$pid"
wait "$pid" 2>/dev/null || true
sed -i '23s/#FALSE#/#TRUE#/' "$app/parlara.options"
grep -q '#TRUE#' <(sed -n 23p "$app/parlara.options")
printf 'Polish\r\n' >"$app/parlara.keys"  # the class's accent keys, beside the options

# Listen: Tab to "Listen to something", the first name, Enter plays to the end, Escape.
start
menu_by_keys
shot menu-keys.png
keys Tab Return
player=$(window_of_size 798 598)
point_at "$player"
keys Down
shot player-picker.png
keys Return
listen_start player.wav
keys Return
sleep 1.2
shot player-playing.png
sleep 3.5
listen_stop
keys Escape
menu=$(window_of_size 600 600)
seconds=$(heard_seconds "$work/player.wav")
awk -v s="$seconds" 'BEGIN { exit !(s > 2.6 && s < 3.6) }' || { echo "player: $seconds s heard"; exit 1; }
echo "player: the whole recording was heard ($seconds s)"

# Type: the menu is back with the focus on its first button; Tab Tab reaches "Type something".
point_at "$menu"
keys Tab Tab Return
typing=$(window_of_size 798 598)
point_at "$typing"
shot transcription-picker.png
keys Down Return
xdotool type --delay 40 "hello"
# Tab to the letter keys (the first is "ą"), Enter types it; right and down to "Ć", Enter; Shift+Tab
# goes back to the box, where the typing goes on after the letters.
keys Tab Return Right Down
shot transcription-accent-key.png
keys Return shift+Tab
xdotool type --delay 40 " ok"
# Ten steps slower with F5: half speed, so the 3 s recording is heard for 6 s at its own pitch.
xdotool key --delay 100 F5 F5 F5 F5 F5 F5 F5 F5 F5 F5
listen_start typing.wav
keys Tab Tab Return  # Play has the focus after the typing box and the letter keys
sleep 1.2
shot transcription-playing.png
sleep 6.3
listen_stop
seconds=$(heard_seconds "$work/typing.wav")
awk -v s="$seconds" 'BEGIN { exit !(s > 5.6 && s < 6.6) }' || { echo "typing: $seconds s heard"; exit 1; }
# The pitch from the zero crossings (sox's own rough frequency is thrown off by the stretching).
hz=$(sox "$work/trimmed.wav" -t dat -c 1 - |
    awk '!/^;/ { s = $2 >= 0; if (seen && s != p) n++; p = s; seen = 1; t = $1 } END { printf "%.0f", n / 2 / t }')
awk -v f="$hz" 'BEGIN { exit !(f > 430 && f < 450) }' || { echo "typing: heard at $hz Hz"; exit 1; }
echo "transcription window: the whole recording was heard at half speed ($seconds s, $hz Hz)"
keys shift+Tab shift+Tab shift+Tab Return  # back through the letters and the box to Finished
answer_box y
menu=$(window_of_size 600 600)
kill -0 "$pid"
# Never saved: the typing waits in the draft for next time.
grep -rq "helloąĆ ok" "$XDG_DATA_HOME/parlara/typing drafts" || {
    echo "no draft of the typing:"
    cat "$XDG_DATA_HOME/parlara/typing drafts"/* || true
    exit 1
}
kill "$pid"
wait "$pid" 2>/dev/null || true

# No sound server at all: every path ends in a message and the menu.
export PULSE_SERVER=unix:$work/no-sound-server
start
menu_by_keys
keys Tab Return
player=$(window_of_size 798 598)
point_at "$player"
keys Down Return Return  # choose, Play
answer_box Return        # "The sound did not start"
point_at "$player"
keys Escape
menu=$(window_of_size 600 600)
point_at "$menu"
keys Tab Tab Return
typing=$(window_of_size 798 598)
point_at "$typing"
keys Down Return Tab Tab Return  # choose, Play: it waits for the sound
answer_box Return            # "The sound would not start..."
point_at "$typing"
# Play again, and Finished while it still waits: Yes leads to the menu.
keys Return shift+Tab shift+Tab shift+Tab Return
answer_box y
menu=$(window_of_size 600 600)
sleep 4  # longer than Play waits: nothing of the closed window may act now
kill -0 "$pid" || { echo "the program ended"; exit 1; }
window_of_size 600 600 >/dev/null
echo "without a sound server: messages, then the main menu"
