#!/usr/bin/env bash
# A private sound server for the tests: sinks "speakers" and "micsink", and the virtual
# microphone "virtmic" (a remapped source over micsink's monitor; Qt lists no monitor sources),
# both the defaults. Clients reach it at DIR/xdg/pulse/native (PULSE_SERVER=unix:...).
#   sound_server.sh pipewire|pulseaudio DIR
# KIND pipewire (what desktops run): pipewire, wireplumber and pipewire-pulse on a session bus of
# their own. KIND pulseaudio: one pulseaudio. It keeps to DIR (runtime folder, home, state) and
# to its own bus, touches no desktop's server, writes DIR/pids (the servers, client side first),
# DIR/pipewire.pid (the graph, which a test may stop a while) and DIR/ready once it answers, and
# runs until its servers end or it gets SIGTERM.
# Exit 2: the KIND's programs are not installed.
set -uo pipefail
kind=$1
dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
export XDG_RUNTIME_DIR=$dir/xdg PULSE_RUNTIME_PATH=$dir/xdg/pulse
mkdir -p "$XDG_RUNTIME_DIR" "$dir/home"
chmod 700 "$XDG_RUNTIME_DIR"
# Made before any server or client starts: pipewire-pulse looks for it and then makes it, and
# fails for good ("File exists") when a client (the pactl below) makes it in between.
mkdir -p -m 700 "$PULSE_RUNTIME_PATH"
unset PULSE_SERVER
servers=()
stop() {
  for p in "${servers[@]}"; do kill -CONT "$p" 2>/dev/null; kill "$p" 2>/dev/null; done
  wait
  exit 0
}
trap stop TERM INT HUP

need() {
  for c in "$@"; do
    command -v "$c" >/dev/null 2>&1 || { echo "$c is not installed" >&2; exit 2; }
  done
}

case $kind in
  pipewire)
    need dbus-daemon pipewire wireplumber pipewire-pulse pactl
    bus=unix:path=$XDG_RUNTIME_DIR/bus
    dbus-daemon --session --nofork --address="$bus" >"$dir/dbus.log" 2>&1 &
    servers+=($!)
    for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/bus" ] && break; sleep 0.05; done
    # Home, configuration and state of their own: the desktop's remembered devices stay as they
    # are. The configuration (tests/support/soundconfig) looks at no sound card, camera or
    # Bluetooth and suspends no idle sink (a resumed null sink plays late).
    run() {
      env HOME="$dir/home" XDG_CONFIG_HOME="$here/soundconfig" XDG_STATE_HOME="$dir/home/state" \
        XDG_DATA_HOME="$dir/home/data" DBUS_SESSION_BUS_ADDRESS="$bus" "$@" >"$dir/$1.log" 2>&1 &
      servers+=($!)
    }
    run pipewire
    echo "${servers[-1]}" >"$dir/pipewire.pid"  # the graph, which tests may stop and go on
    run wireplumber
    run pipewire-pulse
    ;;
  pulseaudio)
    need pulseaudio pactl
    env HOME="$dir/home" DBUS_SESSION_BUS_ADDRESS=disabled: \
      pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
      -L "module-native-protocol-unix auth-anonymous=1" >"$dir/pulseaudio.log" 2>&1 &
    servers+=($!)
    ;;
  *)
    echo "unknown sound server kind: $kind" >&2
    exit 1
    ;;
esac

answers() { pactl info >/dev/null 2>&1; }
for _ in $(seq 100); do answers && break; sleep 0.1; done
if ! answers; then
  echo "the $kind server did not answer" >&2
  tail -n 20 "$dir"/*.log >&2
  stop
fi
pactl load-module module-null-sink sink_name=speakers >/dev/null &&
  pactl load-module module-null-sink sink_name=micsink >/dev/null &&
  pactl load-module module-remap-source source_name=virtmic master=micsink.monitor >/dev/null &&
  pactl set-default-sink speakers && pactl set-default-source virtmic || {
  echo "the $kind server took no sinks" >&2
  stop
}
# Client side first: killing the first one takes the sound away as a crash would.
printf '%s\n' "${servers[@]}" | tac >"$dir/pids"
pactl info | sed -n 's/^Server Name: //p' >"$dir/ready.part" && mv "$dir/ready.part" "$dir/ready"
wait
