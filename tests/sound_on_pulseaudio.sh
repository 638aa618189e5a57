#!/usr/bin/env bash
# The second sound configuration: a short set of end-to-end sound tests against a private plain
# PulseAudio (the test command runs everything else on PipeWire). Skipped where pulseaudio is not
# installed (a GNOME machine with pipewire-audio cannot have it).
#   sound_on_pulseaudio.sh BUILD_DIR TEST...
set -uo pipefail
build=$1
shift
command -v pulseaudio >/dev/null || { echo "skipped: pulseaudio is not installed"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
bash "$here/support/sound_server.sh" pulseaudio "$work" >"$work/server.out" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -f "$work/ready" ] && break; sleep 0.1; done
[ -f "$work/ready" ] || { echo "pulseaudio did not start"; cat "$work/server.out"; exit 1; }
export XDG_RUNTIME_DIR=$work/xdg PULSE_RUNTIME_PATH=$work/xdg/pulse
export PULSE_SERVER=unix:$work/xdg/pulse/native PARLARA_TEST_PULSE=1
# Tests that start a server of their own start a PulseAudio too.
export PARLARA_TEST_SOUND_SERVER=pulseaudio
pactl info | grep -q "^Server Name: pulseaudio" || { echo "not on PulseAudio"; exit 1; }
# Low latency on the speakers for the whole run, as the test command does.
pacat --record --device=speakers.monitor --latency-msec=20 --raw >/dev/null &
listener=$!
trap 'kill $listener $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT
failed=0
for t in "$@"; do
  echo "== $t on PulseAudio"
  QT_QPA_PLATFORM=offscreen "$build/tests/$t" || { echo "FAILED: $t on PulseAudio"; failed=1; }
done
exit $failed
