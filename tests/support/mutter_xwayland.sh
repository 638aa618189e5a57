#!/usr/bin/env bash
# A Wayland desktop of the tests' own: mutter as a headless Wayland compositor (a virtual
# monitor of SIZE, default 1024x768) with its Xwayland, a session bus, settings in memory.
#   mutter_xwayland.sh DIR [SIZE]
# Writes DIR/env (DISPLAY and XAUTHORITY of the Xwayland, WAYLAND_DISPLAY, the bus, to source)
# once Xwayland answers, and runs until SIGTERM; every process it starts ends with it, also when
# it is killed itself. Exit 2: a piece is not installed.
set -uo pipefail
dir=$(cd "$1" && pwd)
size=${2:-1024x768}
for c in mutter Xwayland dbus-daemon xdpyinfo setpriv; do
  command -v "$c" >/dev/null 2>&1 || { echo "$c is not installed" >&2; exit 2; }
done
children=()
stop() {
  for p in "${children[@]}"; do kill "$p" 2>/dev/null; done
  wait
  exit 0
}
trap stop TERM INT HUP
child=(setpriv --pdeathsig TERM --)
mkdir -p "$dir/xdg" "$dir/home"
chmod 700 "$dir/xdg"
export XDG_RUNTIME_DIR=$dir/xdg HOME=$dir/home GSETTINGS_BACKEND=memory
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/xdg/bus
unset DISPLAY WAYLAND_DISPLAY
"${child[@]}" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$dir/dbus.log" 2>&1 &
children+=($!)
for _ in $(seq 50); do [ -S "$dir/xdg/bus" ] && break; sleep 0.05; done
"${child[@]}" mutter --headless --wayland --virtual-monitor "$size" --wayland-display=wayland-tests \
  >"$dir/mutter.log" 2>&1 &
children+=($!)
display=
for _ in $(seq 100); do
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$dir/mutter.log" | head -1)
  auth=$(ls "$dir/xdg"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
  [ -n "$display" ] && [ -n "$auth" ] && DISPLAY=$display XAUTHORITY=$auth xdpyinfo >/dev/null 2>&1 &&
    break
  display=
  sleep 0.1
done
[ -n "$display" ] || { echo "mutter's Xwayland did not start" >&2; tail "$dir/mutter.log" >&2; stop; }
printf 'export DISPLAY=%q XAUTHORITY=%q WAYLAND_DISPLAY=wayland-tests XDG_RUNTIME_DIR=%q DBUS_SESSION_BUS_ADDRESS=%q\n' \
  "$display" "$auth" "$XDG_RUNTIME_DIR" "$DBUS_SESSION_BUS_ADDRESS" >"$dir/env.part"
mv "$dir/env.part" "$dir/env"
wait
