#!/usr/bin/env bash
# Installs what the tests need, builds Parlara and runs every test against a
# virtual display and a private sound server, which it stops afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" "$root/scripts/packages.txt" "$root/scripts/test-packages.txt"

build=${PARLARA_BUILD_DIR:-$root/build}
# The file readers' fuzz targets: a small build of their own with clang and sanitizers, which
# the tests fuzz_* give a short run each.
fuzzbuild=${PARLARA_FUZZ_BUILD_DIR:-$build-fuzz}
# Without debug information: every test and benchmark links the whole static library, and with
# it the build took more disk than a CI machine had (about 5 GB; "No space left on device").
nodebug=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLARA_WERROR=ON "${nodebug[@]}" \
  -DPARLARA_FUZZ_BUILD_DIR="$fuzzbuild" >/dev/null
cmake --build "$build" -j"$(nproc)"
cmake -S "$root" -B "$fuzzbuild" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLARA_WERROR=ON \
  -DPARLARA_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$fuzzbuild" -j"$(nproc)"

# The servers started here and by the tests keep off the desktop's session bus: with dbus-x11
# (every desktop) a client would otherwise autolaunch a bus for the display, and a second private
# sound server would find "org.PulseAudio1" taken there.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The tests read the program's English texts: a desktop in another language must not translate
# them (the tests that need a language put it in force themselves).
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

run=$(mktemp -d /tmp/parlara-test.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$run"
}
trap cleanup EXIT

# Virtual display for tests that need a real X server; Xvfb picks a free display number.
mkfifo "$run/display"
exec {dispfd}<>"$run/display"
Xvfb -displayfd "$dispfd" -screen 0 1024x768x24 -nolisten tcp >"$run/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$dispfd" dispnum || { echo "Xvfb did not start"; cat "$run/xvfb.log"; exit 1; }
export DISPLAY=:$dispnum

# Private sound server: "speakers" sink and a virtual microphone fed through "micsink". PipeWire
# by default, as desktops run it; PARLARA_TEST_SOUND_SERVER=pulseaudio takes a plain PulseAudio.
# Either keeps to its own folders and bus and leaves the machine's sound as it is.
export HOME=${HOME:-/root}
export PARLARA_TEST_SOUND_SERVER=${PARLARA_TEST_SOUND_SERVER:-pipewire}
mkdir -p "$run/sound"
bash "$root/tests/support/sound_server.sh" "$PARLARA_TEST_SOUND_SERVER" "$run/sound" \
  >"$run/sound.log" 2>&1 &
pids+=($!)
export XDG_RUNTIME_DIR=$run/sound/xdg
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse
unset PULSE_SERVER

for _ in $(seq 150); do
  xdpyinfo >/dev/null 2>&1 && [ -f "$run/sound/ready" ] && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; cat "$run/xvfb.log"; exit 1; }
[ -f "$run/sound/ready" ] || { echo "the sound server did not start"; cat "$run/sound.log"; exit 1; }
echo "sound server: $(cat "$run/sound/ready")"
# A listener on the speakers for the whole run: without a client asking for low latency the null
# sink renders up to 2 s of silence ahead, and a sound started then is heard that much later
# (a test sound of 4 s then took 6 s to be heard to its end).
pacat --record --device=speakers.monitor --latency-msec=20 --raw >/dev/null &
pids+=($!)
export PARLARA_TEST_PULSE=1

# Printing: CUPS with a PDF printer as the default. CUPS is the machine's own print service,
# shared by every test run, so it is started when missing and left running.
if command -v cupsd >/dev/null 2>&1 && command -v lpadmin >/dev/null 2>&1; then
  if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    mkdir -p /run/cups
    (setsid cupsd -f >/tmp/parlara-cupsd.out 2>&1 &)
    for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
  fi
  if ! lpstat -p PDF >/dev/null 2>&1; then
    lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd || true
    # pdftocairo keeps the text extractable for the tests that read the printed page.
    lpadmin -p PDF -o pdftops-renderer-default=pdftocairo || true
  fi
  lpadmin -d PDF 2>/dev/null || true
fi

cd "$build"
ctest --output-on-failure -j1 "$@"
