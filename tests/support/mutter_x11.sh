#!/usr/bin/env bash
# A desktop's X11 session of the tests' own: Xvfb (SIZE, default 1024x768), a session bus and
# mutter as the window manager, with settings kept in memory (the desktop's stay as they are).
#   mutter_x11.sh DIR [SIZE] [DPI]
# Writes DIR/env (DISPLAY and the bus, to source) once mutter manages the screen, and runs until
# SIGTERM; every process it starts ends with it, also when it is killed itself. Exit 2: a piece
# is not installed.
set -uo pipefail
dir=$(cd "$1" && pwd)
size=${2:-1024x768}
dpi=${3:-}
for c in Xvfb dbus-daemon mutter xprop setpriv; do
  command -v "$c" >/dev/null 2>&1 || { echo "$c is not installed" >&2; exit 2; }
done
children=()
parent=$PPID
stop() {
  for p in "${children[@]}"; do kill "$p" 2>/dev/null; done
  wait
  # The test was killed (this script has a new parent): nobody else removes its scratch folder.
  [ "$(cut -d' ' -f4 /proc/$$/stat)" = "$parent" ] || rm -rf "$dir"
  exit 0
}
trap stop TERM INT HUP
# Each child gets SIGTERM when this script goes, however it goes (started straight from this
# shell: a function would put a subshell between them).
child=(setpriv --pdeathsig TERM --)
mkdir -p "$dir/xdg" "$dir/home"
chmod 700 "$dir/xdg"
mkfifo "$dir/display"
exec {fd}<>"$dir/display"
"${child[@]}" Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp >"$dir/xvfb.log" 2>&1 &
children+=($!)
read -r -t 10 -u "$fd" num || { echo "Xvfb did not start" >&2; stop; }
export DISPLAY=:$num XDG_RUNTIME_DIR=$dir/xdg HOME=$dir/home GSETTINGS_BACKEND=memory
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/xdg/bus
"${child[@]}" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$dir/dbus.log" 2>&1 &
children+=($!)
for _ in $(seq 50); do [ -S "$dir/xdg/bus" ] && break; sleep 0.05; done
"${child[@]}" mutter --replace --x11 >"$dir/mutter.log" 2>&1 &
children+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
  { echo "mutter did not start" >&2; tail "$dir/mutter.log" >&2; stop; }
# The desktop's scale, once mutter is up (it sets the screen's resources as it starts).
[ -n "$dpi" ] && echo "Xft.dpi: $dpi" | xrdb -merge
printf 'export DISPLAY=%q DBUS_SESSION_BUS_ADDRESS=%q\n' "$DISPLAY" "$DBUS_SESSION_BUS_ADDRESS" >"$dir/env.part"
mv "$dir/env.part" "$dir/env"
wait
