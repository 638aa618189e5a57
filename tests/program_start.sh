#!/usr/bin/env bash
# Starts the real program on the X display in a fresh application folder and clicks through the
# start: the single-PC warning, the introduction, then the main menu.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
work=$(mktemp -d)
pid=
trap 'rc=$?; [ $rc -ne 0 ] && { cat "$work/out.log"; xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null; }; [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
app=$work/app
mkdir -p "$app"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"

source "$(dirname "$0")/support/x11_windows.sh"

# The Videos folder of this run, with what a killed export left there an hour ago and what a
# running one writes: the start removes only the first.
mkdir -p "$work/config" "$work/videos"
echo "XDG_VIDEOS_DIR=\"$work/videos\"" >"$work/config/user-dirs.dirs"
export XDG_CONFIG_HOME=$work/config
printf '\0\0\0\034ftypisom' >"$work/videos/.parlara-video-K97Oi1.part"
touch -d '1 hour ago' "$work/videos/.parlara-video-K97Oi1.part"
printf '\0\0\0\034ftypisom' >"$work/videos/.parlara-video-Run123.part"

QT_QPA_PLATFORM=xcb "$app/parlara" >"$work/out.log" 2>&1 &
pid=$!

warning=$(wait_window '^Parlara$')
[ "$(xdotool getwindowname "$warning")" = "Parlara" ]
# The introduction waits behind the modal warning until it is answered.
xdotool search --onlyvisible --name '^Parlara introduction$' >/dev/null 2>&1 && {
    echo "introduction shown before the warning was answered"; exit 1; }
# Answered by a real key press where a pupil would press it: over the box, which has the keys.
point_at "$warning"
xdotool key Return
wait_gone '^Parlara$'

intro=$(wait_window '^Parlara introduction$')
# What the first window does not need waits until it is wanted: no sound or video library is
# loaded yet.
for lib in libpulse.so libsndfile.so librubberband.so libavcodec.so; do
    grep -q "/$lib" "/proc/$pid/maps" && { echo "$lib loaded before the introduction was left"; exit 1; }
done
grep -qx "\"$app\"" <(tr -d '\r' <"$app/stpath.stp") || { echo "pointer file wrong"; cat "$app/stpath.stp"; exit 1; }
lines=$(grep -c $'\r$' "$app/parlara.options")
[ "$lines" -eq 29 ] || { echo "options file has $lines lines"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$intro")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_gone '^Parlara introduction$'
wait_window '^Parlara$' >/dev/null
kill -0 "$pid"
for _ in $(seq 100); do [ -e "$work/videos/.parlara-video-K97Oi1.part" ] || break; sleep 0.1; done
[ "$(ls -A "$work/videos")" = ".parlara-video-Run123.part" ] || {
    echo "Videos folder after the start:"; ls -A "$work/videos"; exit 1; }
echo "started, warned, introduced and reached the main menu"
