#!/usr/bin/env bash
# Screenshots of the real program in a language, on a virtual display of its own with a private
# sound server: the main menu, the options window, the recording window, a message box, the
# naming window, the player and the transcription window.
#   tools/language-shots.sh build/app de docs/screenshots
# writes docs/screenshots/de-main-menu.png and so on. LANGUAGE=<code> picks the language, as a
# desktop in that language would.
set -euo pipefail
built=$(cd "$1" && pwd)
language=$2
out=$(mkdir -p "$3" && cd "$3" && pwd)
work=$(mktemp -d)
pids=()
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DBUS_SESSION_BUS_ADDRESS=disabled:

mkfifo "$work/display"
exec {dispfd}<>"$work/display"
Xvfb -displayfd "$dispfd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$dispfd" dispnum
export DISPLAY=:$dispnum
export XDG_RUNTIME_DIR=$work/xdg
mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=speakers" -L "module-null-sink sink_name=micsink" \
  -L "module-remap-source source_name=virtmic master=micsink.monitor" >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink speakers
pactl set-default-source virtmic
sox -q -n -r 44100 -c 2 -b 16 -e signed -t raw - synth 300 sine 300 vol 0.5 |
  pacat --playback --device=micsink --format=s16le --rate=44100 --channels=2 &
pids+=($!)

app=$work/app
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
# shellcheck source=../tests/support/x11_windows.sh
source "$(dirname "$0")/../tests/support/x11_windows.sh"
SHOTS=$out
snap() { sleep 0.8; import -window root "$out/$language-$1"; }

LANGUAGE=$language QT_QPA_PLATFORM=xcb "$app/parlara" >"$work/out.log" 2>&1 &
pid=$!
answer '^Parlara$'  # the single-computer warning of a first start
intro=$(window_of_size 520 520)
snap intro.png
point_at "$intro"
xdotool key Return
sleep 1
menu=$(window_of_size 600 600)
snap main-menu.png
click_in "$menu" 190 561  # the teacher's options
options=$(window_of_size 720 '*')
snap options-window.png
click_in "$options" 29 255   # keyboard support, for the pupil's keys below
click_in "$options" 634 536  # Save and use
menu=$(window_of_size 600 600)
point_at "$menu"
xdotool key Return  # Tell your story
recording=$(window_of_size 800 600)
snap recording-chooser.png
point_at "$recording"
xdotool key Return  # the first picture set
sleep 1
xdotool key space  # start talking
sleep 2.5
snap recording-window.png
xdotool key Escape  # end now: the question
box=$(window_of_size 480 '*')
snap message-box.png
point_at "$box"
xdotool key y
naming=$(window_of_size 265 169)
point_at "$naming"
xdotool type --delay 30 "Zoo"
snap naming-window.png
xdotool key Return
notice=$(window_of_size 480 '*')
point_at "$notice"
xdotool key Return
player=$(window_of_size 798 598)
sleep 1.5
snap player.png
point_at "$player"
xdotool key Escape
menu=$(window_of_size 600 600)
click_in "$menu" 300 391  # Type out a story
typing=$(window_of_size 798 598)
snap transcription-chooser.png
eval "$(xdotool getwindowgeometry --shell "$typing")"
xdotool mousemove $((X + 300)) $((Y + 200)) click 1  # the first recording in the list
sleep 0.5
xdotool mousemove $((X + 502)) $((Y + 461)) click 1  # OK
sleep 1.5
snap transcription-window.png
echo "screenshots in $out/$language-*.png"
