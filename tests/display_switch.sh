#!/usr/bin/env bash
# The real program on an X server with display modes (Xorg, dummy driver): with "Set 800x600
# screen" ticked the screen is 800x600 while it runs; the mode it had comes back when the program
# is told to end (SIGTERM) and when it crashes (SIGSEGV); after SIGKILL the next start puts it back.
set -euo pipefail
built=$1
work=$(mktemp -d)
xorg= pid=
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    [ -n "$xorg" ] && { kill "$xorg" 2>/dev/null; wait "$xorg" 2>/dev/null; }
    rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/xorg.conf" <<'CONF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummydev"
    Driver "dummy"
    VideoRam 32768
EndSection
Section "Monitor"
    Identifier "dummymon"
    HorizSync 28.0-80.0
    VertRefresh 48.0-75.0
    Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
    Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
EndSection
Section "Screen"
    Identifier "dummyscreen"
    Device "dummydev"
    Monitor "dummymon"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1024x768" "800x600"
        Virtual 1024 768
    EndSubSection
EndSection
Section "ServerLayout"
    Identifier "dummylayout"
    Screen "dummyscreen"
EndSection
CONF
mkfifo "$work/displayfd"
exec {dfd}<>"$work/displayfd"
setsid Xorg -displayfd "$dfd" -config "$work/xorg.conf" -noreset -nolisten tcp \
    -logfile "$work/Xorg.log" >/dev/null 2>&1 &
xorg=$!
read -r -t 15 -u "$dfd" num || { echo "Xorg did not start"; tail -20 "$work/Xorg.log"; exit 1; }
export DISPLAY=:$num
# The mode to restore is kept here while the display is switched.
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Named by computer too (host name and the start of the machine id, as the program names it).
machine=$(cat /etc/machine-id 2>/dev/null || cat /var/lib/dbus/machine-id 2>/dev/null || true)
computer=$(printf '%s%s' "$(hostname)" "${machine:+-${machine:0:12}}" | tr -c 'A-Za-z0-9_-' '_')
record=$XDG_RUNTIME_DIR/parlara-display-mode-$computer-_$num

mode() { xrandr --current | awk '/\*/ { print $1; exit }'; }
wait_mode() {
    for _ in $(seq 100); do [ "$(mode)" = "$1" ] && return 0; sleep 0.1; done
    echo "screen is $(mode), expected $1" >&2
    return 1
}
source "$(dirname "$0")/support/x11_windows.sh"

# A fresh application folder whose options have "Set 800x600 screen" ticked (line 25).
app=$work/app
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
start() {
    QT_QPA_PLATFORM=xcb "$app/parlara" >>"$work/out.log" 2>&1 &
    pid=$!
}
wait_mode 1024x768
start  # the first start writes the default options once its single-computer warning is answered
warning=$(wait_window '^Parlara$')
xdotool key --window "$warning" Return 2>/dev/null || true
# The box closes on the press; a release that found no window leaves Return held down, and its
# repeats would take every later start past the introduction.
xdotool keyup Return 2>/dev/null || true
for _ in $(seq 100); do
    [ "$(grep -c $'\r$' "$app/parlara.options" 2>/dev/null)" = 29 ] && break
    sleep 0.1
done
kill -TERM "$pid"; wait "$pid" 2>/dev/null || true; pid=
awk 'NR == 25 { printf "#TRUE#\r\n"; next } { print }' "$app/parlara.options" >"$work/o"
mv "$work/o" "$app/parlara.options"

for sig in TERM SEGV; do
    start
    wait_window '^Parlara introduction$' >/dev/null
    wait_mode 800x600
    kill -"$sig" "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    wait_mode 1024x768
    echo "SIG$sig: switched to 800x600, back to 1024x768"
done
[ ! -e "$record" ] || { echo "the mode record was left after a restore" >&2; exit 1; }

# After the switch every window lies wholly on the 800 x 600 screen, the introduction centred on
# it: the teacher's windows opened one after another from the menu.
on_screen() {  # window id, what it is
    eval "$(xdotool getwindowgeometry --shell "$1")"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 800 ] || [ $((Y + HEIGHT)) -gt 600 ]; then
        echo "$2 at $X,$Y size ${WIDTH}x$HEIGHT is not wholly on the 800 x 600 screen" >&2
        exit 1
    fi
}
start
intro=$(wait_window '^Parlara introduction$')
wait_mode 800x600
sleep 0.5
on_screen "$intro" "the introduction"
eval "$(xdotool getwindowgeometry --shell "$intro")"
[ "$X,$Y" = "140,40" ] || { echo "the introduction is at $X,$Y, not centred" >&2; exit 1; }
click_in "$intro" 5 5
menu=$(window_of_size 600 600)
on_screen "$menu" "the main menu"
click_in "$menu" 390 561  # Organise pictures
organiser=$(wait_window '^Organise picture sets$')
on_screen "$organiser" "the organiser"
point_at "$organiser"
xdotool key Escape
menu=$(window_of_size 600 600)
click_in "$menu" 190 561  # Options (its title is empty while the screen is switched)
options=$(window_of_size 720 586)
on_screen "$options" "the options window"
click_in "$options" 110 537  # Change network options
network=$(wait_window '^Parlara Networking$')
on_screen "$network" "network setup"
eval "$(xdotool getwindowgeometry --shell "$network")"
click_in "$network" $((WIDTH - 80)) $((HEIGHT - 20))  # Cancel
wait_gone '^Parlara Networking$'
click_in "$options" 300 537  # Teacher's guide
guide=$(wait_window "^Parlara teacher's guide$")
on_screen "$guide" "the teacher's guide"
point_at "$guide"
xdotool key Escape
click_in "$options" 635 537  # Save and use
menu=$(window_of_size 600 600)
click_in "$menu" 300 473  # Test your microphone
check=$(wait_window '^Check your microphone$')
on_screen "$check" "the microphone check"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=
wait_mode 1024x768
echo "after the switch: introduction, menu, organiser, options, network setup, guide and microphone check lie on the screen"

# Killed: nothing runs at its end, so the screen stays switched and the record stays. The next
# start puts 1024x768 back before its own switch, so its end restores 1024x768 again.
start
wait_window '^Parlara introduction$' >/dev/null
wait_mode 800x600
[ -s "$record" ] || { echo "no mode record while switched" >&2; exit 1; }
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=
sleep 1
[ "$(mode)" = 800x600 ] || { echo "screen is $(mode) after SIGKILL" >&2; exit 1; }
[ -s "$record" ] || { echo "the mode record went with the killed program" >&2; exit 1; }
start
wait_window '^Parlara introduction$' >/dev/null
wait_mode 800x600
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=
wait_mode 1024x768
[ ! -e "$record" ] || { echo "the mode record was left after a restore" >&2; exit 1; }
echo "SIGKILL: left at 800x600, the next start and end brought back 1024x768"
