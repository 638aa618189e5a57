#!/usr/bin/env bash
# A pupil types out a recording of five pictures in the real program, keyboard support on, and
# goes from picture to picture: F8 twice to picture 3, F7 back to picture 2, then paused, a click
# on the button of picture 5, and Escape plays on from there. Each picture has 5 s of a tone of
# its own in the sound (300, 500, 700, 900, 1100 Hz), so what reaches the speakers tells where the
# sound went; the small picture's colour tells which picture shows. With SHOTS=<folder>, shots.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 77; }
for tool in parecord xdotool import sox; do
    command -v $tool >/dev/null || { echo "needs $tool"; exit 77; }
done
work=$(mktemp -d)
pid=
listener=
trap 'rc=$?; if [ $rc -ne 0 ]; then cat "$work/out.log"; fi; kill $pid $listener 2>/dev/null || true; rm -rf "$work"; exit $rc' EXIT
app=$work/app
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
export XDG_DATA_HOME=$work/data
rec="$app/parlara saved speech/Ant.story"
mkdir -p "$rec"
colours=(E53935 43A047 1E88E5 FDD835 8E24AA)
parts=()
for n in 1 2 3 4 5; do
    sox -q -n -r 16000 -c 1 -b 16 "$work/part$n.wav" synth 5 sine $((100 + 200 * n)) vol 0.8
    parts+=("$work/part$n.wav")
    convert -size 64x48 "xc:#${colours[n - 1]}" "$rec/picture0$n.bmp"
done
sox "${parts[@]}" "$rec/Ant.wav"
printf ' 5 10 15 20 \r\n' >"$rec/timing"

source "$(dirname "$0")/support/x11_windows.sh"

keys() {  # keys to the window under the pointer, a little apart
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.3
    done
}
heard_hz() {  # the tone the speakers played over the next 1.2 s, in Hz (0 for silence)
    parecord --device=speakers.monitor --latency-msec=20 --file-format=wav "$work/heard.wav" &
    listener=$!
    sleep 1.2
    kill "$listener"
    wait "$listener" 2>/dev/null || true
    listener=
    sox "$work/heard.wav" -n remix 1 stat 2>&1 | awk '
        /RMS +amplitude/ { rms = $3 } /Rough +frequency/ { hz = $3 }
        END { print (rms < 0.01 ? 0 : hz) }'
}
expect_hz() {  # what, expected Hz
    local hz
    hz=$(heard_hz)
    awk -v h="$hz" -v e="$2" 'BEGIN { exit !(h > e - 60 && h < e + 60) }' \
        || { echo "$1: heard $hz Hz, expected $2"; exit 1; }
    echo "$1: heard $hz Hz"
}
picture_shown() {  # the colour in the middle of the small picture
    eval "$(xdotool getwindowgeometry --shell "$typing")"
    import -window root -crop 1x1+$((X + 404))+$((Y + 104)) -depth 8 txt:- \
        | grep -o '#[0-9A-F]\{6\}' | head -1
}
expect_picture() {  # number
    local shown
    shown=$(picture_shown)
    [ "$shown" = "#${colours[$1 - 1]}" ] || { echo "picture $1 expected, $shown shown"; exit 1; }
}

# First start (the single-computer warning), then keyboard support on in the options file.
QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
pid=$!
answer '^Parlara$'
wait_window '^Parlara introduction$' >/dev/null
kill "$pid"
wait "$pid" 2>/dev/null || true
sed -i '23s/#FALSE#/#TRUE#/' "$app/parlara.options"

QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
pid=$!
intro=$(wait_window '^Parlara introduction$')
point_at "$intro"
keys Return
wait_gone '^Parlara introduction$'
menu=$(window_of_size 600 600)
point_at "$menu"
keys Tab Tab Return
typing=$(window_of_size 798 598)
point_at "$typing"
keys Down Return
expect_picture 1
keys Tab Tab Return  # Play, past the letter keys
sleep 0.5
keys F8 F8
expect_picture 3
expect_hz "F8 twice" 700
shot picture-jump-keys.png
keys F7
expect_picture 2
expect_hz "F7" 500
keys Escape  # pause
click_in "$typing" $((21 + 4 * 70 + 32)) 252  # the button of picture 5
expect_picture 5
expect_hz "picture 5 clicked while paused" 0
shot picture-jump-paused.png
keys Escape  # plays on from picture 5
expect_hz "Escape after the click" 1100
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "the sound and the small picture went to each picture chosen"
