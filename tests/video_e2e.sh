#!/usr/bin/env bash
# A teacher makes a video of a pupil's recording in the real program on the X display: Options,
# the recording chosen, "Save as video", the save dialog's proposal taken with Enter, the
# progress, the word at the end. The terminal command, without a display, makes the same file,
# and the video plays in a real browser (Chromium from Debian): it can be played, it is
# 1280 x 720 and as long as the sound, each picture shows at its time, and playing moves on.
# With SHOTS=<folder>, screenshots are kept there.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
command -v chromium >/dev/null || { echo "chromium is not installed"; exit 1; }
work=$(mktemp -d /tmp/parlara-video-e2e.XXXXXX)
pid=
browser=
finish() {
    local rc=$?
    if [ $rc -ne 0 ]; then
        cat "$work/out.log" 2>/dev/null || true
        [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/failed.png"
    fi
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    # The browser was started in a session of its own: its group is ours to end.
    if [ -n "$browser" ]; then
        kill -- "-$browser" 2>/dev/null
        # Its profile is written until it has gone.
        for _ in $(seq 50); do kill -0 -- "-$browser" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -rf "$work"
}
trap finish EXIT
app=$work/app
mkdir -p "$app" "$work/home/Videos"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"

# A pupil's recording: a red picture, then a blue one from 2 s, over a 90 s tone.
seconds=90
story="$app/parlara saved speech/Anna.story"
mkdir -p "$story"
sox -q -n -r 16000 -c 1 -e ima-adpcm "$story/Anna.wav" synth $seconds sine 440 vol 0.5
convert -size 640x480 xc:'#E61E1E' "$story/picture01.jpg"
convert -size 480x640 xc:'#1E3CDC' "$story/picture02.jpg"
printf ' 2 \r\n' >"$story/timing"

WAIT_TENTHS=600
# shellcheck source=support/x11_windows.sh
source "$(dirname "$0")/support/x11_windows.sh"
HOME=$work/home QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
pid=$!
answer '^Parlara$'  # the single-computer warning of a first start
intro=$(wait_window '^Parlara introduction$')
click_in "$intro" 5 5
wait_gone '^Parlara introduction$'
menu=$(wait_window '^Parlara$')
click_in "$menu" 190 561  # Options: no password asked yet
options=$(wait_window '^Parlara Options$')
click_in "$options" 430 287  # "Anna", the first recording of the list
shot options-save-video.png
click_in "$options" 643 407  # Save as video
save=$(wait_window '^Save as video$')
point_at "$save"
xdotool key Return  # the proposal: Anna.mp4 in the Videos folder
wait_window '^Making a video$' >/dev/null
shot save-video-progress.png
wait_gone '^Making a video$'
shot save-video-done.png
answer '^Save as video$'
video="$work/home/Videos/Anna.mp4"
[ -f "$video" ] || { echo "no video in the Videos folder:"; ls -la "$work/home/Videos"; exit 1; }
ls -A "$work/home/Videos" | grep -qvx 'Anna.mp4' && { echo "left behind:"; ls -A "$work/home/Videos"; exit 1; }
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=

# The terminal command with no display makes the same file.
env -u DISPLAY -u QT_QPA_PLATFORM "$app/parlara" --export-video "$story" "$work/by-command.mp4"
cmp "$video" "$work/by-command.mp4"

cp "$video" "$work/story.mp4"
cat >"$work/page.html" <<EOF
<!doctype html><html><head><title>loading</title></head>
<body style="margin:0;background:#333;color:#fff;font:16px sans-serif">
<video id="v" src="story.mp4" muted playsinline preload="auto" controls style="width:960px"></video>
<pre id="out">loading</pre>
<script>
const length = $seconds;
EOF
cat >>"$work/page.html" <<'EOF'
const v = document.getElementById('v');
const seen = {canPlay: v.canPlayType('video/mp4; codecs="avc1.640028, mp4a.40.2"')};
const problems = [];
function finish() {
  const text = (problems.length ? 'FAIL ' + problems.join('; ') : 'PASS') + ' ' + JSON.stringify(seen);
  document.getElementById('out').textContent = text;
  document.title = text;
}
function centre() {
  const c = document.createElement('canvas');
  c.width = v.videoWidth; c.height = v.videoHeight;
  c.getContext('2d').drawImage(v, 0, 0);
  return Array.from(c.getContext('2d').getImageData(640, 360, 1, 1).data.slice(0, 3));
}
const near = (a, b) => a.every((x, i) => Math.abs(x - b[i]) < 40);
const looks = [[1.0, [230, 30, 30]], [3.0, [30, 60, 220]]];
let look = 0;
v.addEventListener('error', () => { problems.push('error ' + (v.error && v.error.message)); finish(); });
v.addEventListener('loadeddata', () => {
  Object.assign(seen, {duration: v.duration, width: v.videoWidth, height: v.videoHeight});
  if (!seen.canPlay) problems.push('cannot play H.264 and AAC');
  if (Math.abs(v.duration - length) > 0.2) problems.push('length ' + v.duration);
  if (v.videoWidth !== 1280 || v.videoHeight !== 720) problems.push('size');
  v.currentTime = looks[0][0];
}, {once: true});
v.addEventListener('seeked', () => {
  if (look >= looks.length) return;
  const [at, colour] = looks[look];
  seen['at ' + at] = centre();
  if (!near(seen['at ' + at], colour)) problems.push('colour at ' + at);
  if (++look < looks.length) { v.currentTime = looks[look][0]; return; }
  // Then it plays from the start: the time must move on.
  v.currentTime = 0;
  v.play().catch(e => { problems.push('play: ' + e); finish(); });
  const started = performance.now();
  const watch = setInterval(() => {
    if (v.currentTime > 2.5 || performance.now() - started > 20000) {
      clearInterval(watch);
      seen.played = v.currentTime;
      if (v.currentTime <= 2.5) problems.push('did not play on');
      v.pause();
      finish();
    }
  }, 100);
});
</script></body></html>
EOF

setsid chromium --no-sandbox --disable-gpu --disable-background-networking \
    --disable-component-update --disable-sync --no-first-run --no-default-browser-check \
    --user-data-dir="$work/profile" --allow-file-access-from-files --window-position=0,0 \
    --window-size=1000,740 "file://$work/page.html" >"$work/chromium.log" 2>&1 &
browser=$!
title=
for _ in $(seq 600); do
    title=$(xwininfo -root -tree 2>/dev/null | grep -oE '"(PASS|FAIL) .*' | head -1 |
        sed 's/ - Chromium".*//' || true)
    [ -n "$title" ] && break
    sleep 0.1
done
shot video-in-browser.png
echo "the browser says: ${title:-nothing within 60 s}"
[[ "$title" == '"PASS '* ]] || { tail -20 "$work/chromium.log"; exit 1; }
echo "made from the options window, the same by the terminal command, played in Chromium"
