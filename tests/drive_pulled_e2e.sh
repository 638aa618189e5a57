#!/usr/bin/env bash
# The drive of the recordings is pulled out while a pupil records, in the real program on the X
# display with the private sound server's microphone fed with a tone: the recording is kept on
# this computer (sound, pictures shown, timing), the pupil is told where and lands in the main
# menu; the next start lists it once for the teacher. The "drive" is a folder bind-mounted and
# unmounted lazily while in use, so the test needs root.
set -euo pipefail
shopt -s inherit_errexit
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
[ "$(id -u)" = 0 ] || { echo "needs root to mount the drive"; exit 77; }
work=$(mktemp -d)
pid= feeder=
disk=$work/disk
drive=$work/drive
cleanup() {
    rc=$?
    if [ $rc -ne 0 ] && [ $rc -ne 77 ]; then
        cat "$work/out.log" 2>/dev/null
        [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/drive-pulled-failed.png"
    fi
    kill $pid $feeder 2>/dev/null || true
    mountpoint -q "$drive" && umount -l "$drive"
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
# The admin folder lives on the drive; keyboard support is on there.
admin=$drive/parlara
mkdir -p "$admin"
for item in "parlara picture sets" "parlara saved speech" symbols endings nopictures.gif; do
    cp -r "$app/$item" "$admin/"
done
printf '"%s"\r\n' "$admin" >"$app/stpath.stp"
{
    printf '"%s"\r\n#TRUE#\r\n6\r\n"%s"\r\n"%s"\r\n' "$admin/parlara picture sets" \
        "$admin/symbols" "$admin/endings"
    printf '#FALSE#\r\n2\r\n0\r\n8\r\n#FALSE#\r\n1\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n"Arial"\r\n'
    printf '14\r\n0\r\n16777215\r\n#TRUE#\r\n"%s"\r\n' "$admin/parlara saved speech"
    printf '#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n"quince"\r\n#FALSE#\r\n'
    printf '#FALSE#\r\n#FALSE#\r\n'
} >"$admin/parlara.options"
export XDG_DATA_HOME=$work/data
kept="$XDG_DATA_HOME/parlara/kept recordings"

source "$(dirname "$0")/support/x11_windows.sh"
start() {
    QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
    pid=$!
}
stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# The pupil talks all along.
sox -q -n -r 44100 -c 2 -b 16 -e signed -t raw - synth 120 sine 300 vol 0.5 |
    pacat --playback --device=micsink --format=s16le --rate=44100 --channels=2 \
        --latency-msec=50 &
feeder=$!

start
intro=$(wait_window '^Parlara introduction$')
point_at "$intro"
xdotool key Return
wait_gone '^Parlara introduction$'
menu=$(window_of_size 600 600)
point_at "$menu"
xdotool key Return  # Tell your story
recording=$(window_of_size 800 600)
point_at "$recording"
xdotool key Return  # the first picture set
sleep 1
xdotool key space   # start talking
sleep 3
xdotool key space   # the next picture
sleep 0.5
xdotool key r       # talking again
sleep 2
umount -l "$drive"  # the drive is pulled out
box=$(window_of_size 480 '*')  # "Your recording was kept on this computer in ..."
shot drive-pulled-kept.png
point_at "$box"
xdotool key Return
window_of_size 600 600 >/dev/null  # the main menu: the pupil is not stuck
kill -0 "$pid"
stop

story=$(find "$kept" -mindepth 1 -maxdepth 1 -name '*.story' | head -1)
[ -n "$story" ] || { echo "nothing kept in $kept"; ls -R "$XDG_DATA_HOME" 2>/dev/null; exit 1; }
name=$(basename "$story" .story)
ls "$story"
[ -s "$story/$name.wav" ] || { echo "no sound kept"; exit 1; }
seconds=$(soxi -D "$story/$name.wav")
awk -v s="$seconds" 'BEGIN { exit !(s > 4.5) }' || { echo "kept $seconds s of sound"; exit 1; }
ls "$story" | grep -q '^picture01\.' || { echo "no first picture"; exit 1; }
ls "$story" | grep -q '^picture02\.' || { echo "no second picture"; exit 1; }
timing=$(head -1 "$story/timing" | tr -d '\r')
[[ "$timing" =~ ^\ [0-9.]+\ $ ]] || { echo "timing line '$timing'"; exit 1; }

# The next start (the drive still out) lists the kept recording once, for the teacher.
start
own_box() { window_of_size 480 '*'; }
box=$(own_box)  # "Unable to find admin folder": no keyboard support in the local options
eval "$(xdotool getwindowgeometry --shell "$box")"
click_in "$box" 402 $((HEIGHT - 47))
wait_window '^OOPS - problems$' >/dev/null
[ -d "$kept/.listed/$name.story" ] || { echo "not marked as listed"; exit 1; }
stop
start
box=$(own_box)
eval "$(xdotool getwindowgeometry --shell "$box")"
click_in "$box" 402 $((HEIGHT - 47))
wait_window '^Parlara introduction$' >/dev/null
sleep 2
xdotool search --onlyvisible --name '^OOPS - problems$' >/dev/null 2>&1 && {
    echo "the kept recording was listed again"; exit 1; }
stop
echo "drive pulled while recording: kept $seconds s as '$name' on this computer, listed once"
