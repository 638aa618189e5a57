#!/usr/bin/env bash
# A GNOME Shell on Wayland of the tests' own: headless, on a virtual monitor of SIZE (default
# 1024x768), with its own runtime folder, session and system buses and settings, no Xwayland,
# and the rig's Shell extension (gnome-rig/) that tells the tests where windows are.
#   gnome_wayland.sh DIR [SIZE]
# Writes DIR/env (WAYLAND_DISPLAY and the Shell's bus, to source) once the Shell is up with the
# overview closed, and runs until SIGTERM; every process it starts ends with it, also when it is
# killed itself. Exit 2: a piece is not installed.
set -uo pipefail
dir=$(cd "$1" && pwd)
size=${2:-1024x768}
here=$(cd "$(dirname "$0")" && pwd)
for c in gnome-shell dbus-daemon gdbus setpriv; do
  command -v "$c" >/dev/null 2>&1 || { echo "$c is not installed" >&2; exit 2; }
done
children=()
stop() {
  for p in "${children[@]}"; do kill "$p" 2>/dev/null; done
  wait
  exit 0
}
trap stop TERM INT HUP
# Each child gets SIGTERM when this script goes, however it goes (started straight from this
# shell: a function would put a subshell between them).
child=(setpriv --pdeathsig TERM --)
mkdir -p "$dir/xdg" "$dir/home" "$dir/config/glib-2.0/settings" "$dir/data/gnome-shell/extensions"
chmod 700 "$dir/xdg"
cp -r "$here/gnome-rig" "$dir/data/gnome-shell/extensions/parlara-rig@parlara"
cat >"$dir/config/glib-2.0/settings/keyfile" <<'KEYS'
[org/gnome/shell]
enabled-extensions=['parlara-rig@parlara']
welcome-dialog-last-shown-version='999'
[org/gnome/desktop/interface]
enable-animations=false
KEYS
export XDG_RUNTIME_DIR=$dir/xdg HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data
export GSETTINGS_BACKEND=keyfile
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/xdg/bus
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$dir/xdg/system_bus
unset DISPLAY WAYLAND_DISPLAY
"${child[@]}" dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$dir/dbus.log" 2>&1 &
children+=($!)
"${child[@]}" dbus-daemon --session --nofork --address="$DBUS_SYSTEM_BUS_ADDRESS" >"$dir/system-dbus.log" 2>&1 &
children+=($!)
for _ in $(seq 50); do [ -S "$dir/xdg/bus" ] && [ -S "$dir/xdg/system_bus" ] && break; sleep 0.05; done
"${child[@]}" gnome-shell --headless --wayland --no-x11 --virtual-monitor "$size" \
  --wayland-display wayland-parlara >"$dir/shell.log" 2>&1 &
children+=($!)
rig() {
  gdbus call --session -d org.parlara.Rig -o /org/parlara/Rig -m org.parlara.Rig.Eval "$1" 2>/dev/null
}
up=
for _ in $(seq 150); do
  rig 'Main.layoutManager._startingUp' | grep -q false && { up=1; break; }
  kill -0 "${children[2]}" 2>/dev/null || break
  sleep 0.1
done
[ -n "$up" ] || { echo "GNOME Shell did not start" >&2; tail "$dir/shell.log" >&2; stop; }
# No overview, and no notices of the Shell's own (the screen lock's) over the windows.
rig 'Main.overview.hide(); Main.messageTray.bannerBlocked = true' >/dev/null
for _ in $(seq 50); do
  rig 'Main.overview.visible || Main.overview.animationInProgress' | grep -q false && break
  sleep 0.1
done
printf 'export WAYLAND_DISPLAY=%q DBUS_SESSION_BUS_ADDRESS=%q\n' "$dir/xdg/wayland-parlara" \
  "$DBUS_SESSION_BUS_ADDRESS" >"$dir/env.part"
mv "$dir/env.part" "$dir/env"
wait
