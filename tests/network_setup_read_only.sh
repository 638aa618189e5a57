#!/usr/bin/env bash
# Drives the real program on the X display: an installed application folder that nobody may write
# (a read-only mount), a teacher's account whose data lives in its own folder. In network setup
# "Use my new folder" offers the folder to this account alone, the teacher takes it, and the box
# for the school's administrator gives the exact line of the system's pointer file. The account's
# next start finds the folder without a word; the application folder is unchanged. With
# SHOTS=<folder>, screenshots are kept there.
set -euo pipefail
built=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
[ "$(id -u)" = 0 ] || { echo "needs root for a read-only mount"; exit 77; }
work=$(mktemp -d)
pid=
app=$work/app
mounted=
cleanup() {
    rc=$?
    if [ $rc -ne 0 ] && [ $rc -ne 77 ]; then
        cat "$work/out.log" 2>/dev/null || true
        [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/failed.png"
    fi
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$mounted" ] && umount "$app"
    rm -rf "$work"
}
trap cleanup EXIT
share="$work/school share/parlara"
home=$work/home
mkdir -p "$app" "$share" "$home"
cp -r "$built/." "$app/"
rm -f "$app/stpath.stp" "$app/parlara.options"
mount --bind "$app" "$app" && mounted=1
mount -o remount,bind,ro "$app" || { echo "read-only remount refused"; exit 77; }
find "$app" -printf '%p %s\n' | sort >"$work/before"
data=$home/.local/share/parlara

WAIT_TENTHS=400
# shellcheck source=support/x11_windows.sh
source "$(dirname "$0")/support/x11_windows.sh"
start() {
    env HOME="$home" XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=xcb "$app/parlara" \
        >>"$work/out.log" 2>&1 &
    pid=$!
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=; }

# The account's first start makes its own folder (said once); the second starts without a word.
start
answer '^Parlara$'
wait_window '^Parlara introduction$' >/dev/null
stop
[ -s "$data/parlara.options" ] || { echo "no options in $data"; exit 1; }
start
intro=$(wait_window '^Parlara introduction$')
click_in "$intro" 5 5
wait_gone '^Parlara introduction$'
menu=$(wait_window '^Parlara$')
click_in "$menu" 190 561  # Options
options=$(wait_window '^Parlara Options$')
click_in "$options" 110 537  # Change network options
network=$(wait_window '^Parlara Networking$')
click_in "$network" 197 351
xdotool key ctrl+a
xdotool type --delay 20 "$share"
click_in "$network" 115 492  # Use my new folder
question=$(wait_window '^Parlara Save setup$')
shot network-setup-read-only-offer.png
point_at "$question"
xdotool key Return  # Yes: for this account
wait_gone '^Parlara Save setup$'
answer '^Changing saved speech location$'
words=$(wait_window "^For the school's administrator$")
shot network-setup-read-only-words.png
point_at "$words"
xdotool key Return
wait_gone "^For the school's administrator$"
click_in "$network" 550 532  # Save and use
wait_gone '^Parlara Networking$'
options=$(wait_window '^Parlara Options$')
shot options-pointer-in-use.png
click_in "$options" 300 537  # Teacher's guide: it says which pointer names the admin folder
guide=$(wait_window "^Parlara teacher's guide$")
shot guide-pointer-in-use.png
point_at "$guide"
xdotool key Escape
wait_gone "^Parlara teacher's guide$"
click_in "$options" 635 537  # Save and use
wait_gone '^Parlara Options$'
stop

grep -qx "\"$share\"" <(tr -d '\r' <"$data/stpath.stp") || {
    echo "the account's pointer file is wrong:"; cat "$data/stpath.stp"; exit 1; }
[ -d "$share/parlara picture sets/A day at the park.storypics" ] || {
    echo "picture sets not moved"; ls -R "$share"; exit 1; }
[ -s "$share/parlara.options" ] || { echo "no options file in the new folder"; exit 1; }
find "$app" -printf '%p %s\n' | sort >"$work/after"
diff "$work/before" "$work/after" || { echo "the application folder changed"; exit 1; }

# The next start of this account uses the folder without a word.
start
wait_window '^Parlara introduction$' >/dev/null
xdotool search --onlyvisible --name '^Parlara$' >/dev/null 2>&1 && { echo "a notice at start"; exit 1; }
stop
echo "read-only application folder: the folder was taken for this account, the words given"
