#!/usr/bin/env bash
# A pupil records a story with the keyboard alone, from the main menu to the player, in the real
# program on the X display with the private sound server's microphone fed with speech. The
# teacher turns keyboard support on first (one tick in the options window, by mouse). With
# SHOTS=<folder>, screenshots are kept there.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
work=$(mktemp -d)
pid=
feeder=
trap 'rc=$?; if [ $rc -ne 0 ]; then cat "$work/out.log"; fi; kill $pid $feeder 2>/dev/null || true; rm -rf "$work"; exit $rc' EXIT
app=$work/app
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
saved="$app/parlara saved speech"

source "$(dirname "$0")/support/x11_windows.sh"

start() {
    QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
    pid=$!
}

# First start: the teacher ticks "Use additional keyboard support" and saves.
start
answer '^Parlara$'  # the single-computer warning of a first start
intro=$(wait_window '^Parlara introduction$')
point_at "$intro"
xdotool key Return
wait_gone '^Parlara introduction$'
menu=$(window_of_size 600 600)
click_in "$menu" 190 561  # Options: no password asked yet
options=$(wait_window '^Parlara Options$')
click_in "$options" 29 255   # Use additional keyboard support
click_in "$options" 634 536  # Save and use
window_of_size 600 600 >/dev/null
kill "$pid"
wait "$pid" 2>/dev/null || true
grep -c '#TRUE#' "$app/parlara.options" >/dev/null

# The pupil talks all along (a tone into the microphone, flowing before the recording starts).
sox -q -n -r 44100 -c 2 -b 16 -e signed -t raw - synth 120 sine 300 vol 0.5 |
    pacat --playback --device=micsink --format=s16le --rate=44100 --channels=2 \
        --latency-msec=50 &
feeder=$!

# The pupil's start: from here on only keys.
start
intro=$(wait_window '^Parlara introduction$')
point_at "$intro"
xdotool key Return
wait_gone '^Parlara introduction$'
menu=$(window_of_size 600 600)
point_at "$menu"
xdotool key Return  # "Tell your story" has the focus
recording=$(window_of_size 800 600)
point_at "$recording"
xdotool key Return  # the first picture set
sleep 1
xdotool key space  # Ready? Start talking!
sleep 2.5
shot recording-keys-talking.png
xdotool key space  # next picture (recording pauses)
sleep 0.5
xdotool key r      # record again
sleep 2.5
xdotool key Escape # end now: "Stop recording?"
box=$(window_of_size 480 '*')  # the program's own message box
point_at "$box"
xdotool key y
naming=$(window_of_size 265 169)
point_at "$naming"
xdotool type --delay 30 "Keys only"
shot recording-keys-naming.png
xdotool key Return
notice=$(window_of_size 480 '*')
point_at "$notice"
xdotool key Return  # "You have finished recording!"
player=$(window_of_size 798 598)
point_at "$player"
xdotool key Escape  # back to the menu
window_of_size 600 600 >/dev/null
kill -0 "$pid"

story="$saved/Keys only.story"
[ -d "$story" ] || { echo "no recording 'Keys only'"; ls "$saved"; exit 1; }
ls "$story"
[ -s "$story/Keys only.wav" ] || { echo "no sound"; exit 1; }
ls "$story" | grep -q '^picture01\.' || { echo "no first picture"; exit 1; }
ls "$story" | grep -q '^picture02\.' || { echo "no second picture"; exit 1; }
timing=$(head -1 "$story/timing" | tr -d '\r')
[[ "$timing" =~ ^\ [0-9.]+\ $ ]] || { echo "timing line '$timing'"; exit 1; }
# The next picture was taken 2.5 s after the start, and 5 s were talked in all.
awk -v t="$timing" 'BEGIN { exit !(t >= 2.3 && t < 4) }' || { echo "change at $timing s"; exit 1; }
seconds=$(soxi -D "$story/Keys only.wav")
awk -v s="$seconds" 'BEGIN { exit !(s > 4.6) }' || { echo "sound of $seconds s"; exit 1; }
echo "recorded 'Keys only' by keys: timing '$timing', $seconds s of sound"
