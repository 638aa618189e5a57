#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks what it holds and what it needs,
# installs it into a scratch root, starts the installed program there as an unprivileged user
# with a fresh home, and removes it again: nothing of it may be left outside that user's data.
set -euo pipefail
build=$1
[ -n "${DISPLAY:-}" ] || { echo "needs an X display"; exit 1; }
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/support/x11_windows.sh"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/parlara_*.deb)
version=$(sed -n 's/^project(Parlara VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
[ "$(dpkg-deb -f "$deb" Package)" = parlara ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), project $version"

# What it needs: the libraries found in the binaries, the sound libraries it loads when it first
# plays, records or saves a video, the fonts and the sound client; never a sound server of its own.
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libsndfile1 libsodium23 libpulse0 librubberband2 libavcodec59 libavformat59 libswscale6 \
    libswresample4 fonts-comic-neue fonts-liberation2; do
    grep -qE "(^|, )$need( |,|$)" <<<"$depends" || fail "Depends lacks $need: $depends"
done
grep -qE '(^|, )(pulseaudio|pipewire)' <<<"$depends" && fail "Depends names a sound server: $depends"
# Built against Qt's private interface: the very Qt it was built with.
qt=$(dpkg-query -W -f '${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')
[ -n "$qt" ] && grep -qF "$qt" <<<"$depends" || fail "Depends lacks ${qt:-qt6-base-abi}: $depends"
# apt installs recommended packages as well.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qE '(pulseaudio|pipewire)' <<<"$recommends" && fail "Recommends names a sound server: $recommends"
grep -qE '(^|, )qt6-wayland( |,|$)' <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"

# What it holds.
dpkg-deb -c "$deb" >"$work/contents"
for path in ./opt/parlara/parlara ./opt/parlara/parlara-soundcheck "./opt/parlara/nopictures.gif" \
    "./opt/parlara/speakers work.wav" "./opt/parlara/parlara picture sets/A day at the park.storypics/" \
    "./opt/parlara/parlara saved speech/" ./opt/parlara/docs/teachers-guide.md ./usr/bin/parlara \
    ./usr/share/applications/io.github.parlara.Parlara.desktop \
    ./usr/share/metainfo/io.github.parlara.Parlara.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/io.github.parlara.Parlara.svg \
    ./usr/share/man/man1/parlara.1.gz ./usr/share/man/man1/parlara-soundcheck.1.gz; do
    grep -qF " $path" "$work/contents" || fail "package lacks $path"
done
for size in 16 24 32 48 64 128 256; do
    grep -qF "./usr/share/icons/hicolor/${size}x${size}/apps/io.github.parlara.Parlara.png" "$work/contents" ||
        fail "package lacks the ${size}x${size} icon"
done
grep -qF './usr/local' "$work/contents" && fail "package writes /usr/local"
# The folder of the school's settings is the package's, with its README alone: the files an
# administrator puts there are never the package's (dpkg never asks about them).
[ "$(grep -F ' ./etc/' "$work/contents" | awk '{ print $NF }' | sort | tr '\n' ' ')" = \
    "./etc/ ./etc/parlara/ ./etc/parlara/README " ] || fail "/etc holds more than the README"
dpkg-deb -e "$deb" "$work/control"
[ "$(cat "$work/control/conffiles")" = /etc/parlara/README ] || fail "conffiles: $(cat "$work/control/conffiles")"
# The help lists the files read, in order.
help=$("$build/app/parlara" --help) || fail "parlara --help"
grep -qF '2. /etc/parlara/stpath.stp' <<<"$help" || fail "--help lacks the system pointer: $help"
grep -qF '.I /etc/parlara/stpath.stp' "$build/packaging/parlara.1" ||
    fail "the man page lacks the system pointer"
grep -F ' ./usr/bin/parlara' "$work/contents" | grep -qF -- '-> /opt/parlara/parlara' || fail "launcher link"
# Read-only for users: owned by root, nothing writable by group or others.
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/contents" || fail "files not owned by root"
awk 'substr($1, 1, 1) != "l" && (substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w") { print; bad = 1 }
     END { exit bad }' "$work/contents" || fail "files writable by others"

# Install into a scratch root with its own package database.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg -i"; }
chmod -R go-w "$root/opt"
find "$root/opt" "$root/usr" -printf '%p %s %m\n' | sort >"$work/before"

# First start of an ordinary user with a fresh home.
home=$work/home
mkdir -p "$home/run"
chmod 700 "$home/run"
chown -R nobody:nogroup "$home"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$home/run" \
    QT_QPA_PLATFORM=xcb "$root/opt/parlara/parlara" >"$work/out.log" 2>&1 &
pid=$!
intro=
for _ in $(seq 150); do
    intro=$(xdotool search --onlyvisible --name '^Parlara introduction$' 2>/dev/null | head -1 || true)
    [ -n "$intro" ] && break
    # A first start without a pointer file says once that it is set up for a single computer.
    # Answered by a real press and release over the box: a key sent to the window (--window)
    # left Return held down on the shared display when the box closed on the press, and its
    # repeats then took the next test's program past its own first-start notice.
    notice=$(xdotool search --onlyvisible --name '^Parlara$' 2>/dev/null | head -1 || true)
    [ -n "$notice" ] && { point_at "$notice"; xdotool key Return; sleep 0.5; }
    kill -0 "$pid" 2>/dev/null || { cat "$work/out.log"; fail "the installed program ended"; }
    sleep 0.1
done
[ -n "$intro" ] || { cat "$work/out.log"; fail "the introduction did not appear"; }
data=$home/.local/share/parlara
[ -s "$data/parlara.options" ] || fail "no options file in $data"
for item in "parlara saved speech" symbols endings nopictures.gif \
    "parlara picture sets/A day at the park.storypics" "parlara picture sets/In the kitchen.storypics"; do
    [ -e "$data/$item" ] || fail "the user's data folder lacks $item"
done
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

find "$root/opt" "$root/usr" -printf '%p %s %m\n' | sort >"$work/after"
diff "$work/before" "$work/after" || fail "the program changed the installed files"

# A computer room: the administrator names a shared admin folder in /etc/parlara/stpath.stp and
# gives the options a template (keyboard support on). Each program runs where /etc/parlara is
# the scratch root's: a mount namespace of its own, /etc under an overlay.
shared="$work/school share/parlara"
mkdir -p "$shared"
chown 61000:61000 "$shared"
printf '"%s"\r\n' "$shared" >"$root/etc/parlara/stpath.stp"
sed '23s/.*/#TRUE#\r/' "$data/parlara.options" >"$root/etc/parlara/parlara.options"
find "$root/etc" -printf '%p %s %m %T@\n' | sort >"$work/etc-before"
room() {  # uid: the installed program started as that account, with a fresh home
    local home=$work/home-$1
    mkdir -p "$home/run" "$work/overlay-$1/upper" "$work/overlay-$1/work"
    chmod 700 "$home/run"
    chown -R "$1:$1" "$home"
    unshare -m --propagation private sh -c '
        mount -t overlay overlay -o "lowerdir=/etc,upperdir=$1/upper,workdir=$1/work" /etc &&
        mkdir -p /etc/parlara && mount --bind "$2" /etc/parlara &&
        exec setpriv --reuid="$3" --regid="$3" --clear-groups env -i PATH=/usr/bin:/bin \
            DISPLAY="$DISPLAY" HOME="$4" XDG_RUNTIME_DIR="$4/run" QT_QPA_PLATFORM=xcb "$5"' \
        sh "$work/overlay-$1" "$root/etc/parlara" "$1" "$home" "$root/opt/parlara/parlara" \
        >>"$work/room.log" 2>&1 &
    pid=$!
    # Straight to the introduction: no notice, no question.
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name '^Parlara introduction$' >/dev/null 2>&1 && return 0
        xdotool search --onlyvisible --name '^Parlara$' >/dev/null 2>&1 &&
            { cat "$work/room.log"; fail "account $1 was shown a notice at start"; }
        kill -0 "$pid" 2>/dev/null || { cat "$work/room.log"; fail "account $1: the program ended"; }
        sleep 0.1
    done
    cat "$work/room.log"
    fail "account $1: the introduction did not appear"
}
leave() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=; }
# The teacher's first start sets the shared folder up; the administrator lets pupils write its
# recordings folder.
room 61000
leave
[ -d "$shared/parlara picture sets/A day at the park.storypics" ] || fail "shared folder not set up"
[ "$(sed -n 23p "$shared/parlara.options" | tr -d '\r')" = "#TRUE#" ] ||
    fail "the template's keyboard support is not in the shared options"
chmod 1777 "$shared/parlara saved speech"
cp "$shared/parlara.options" "$work/shared-options"
# Two pupils, one after the other: the first saves a recording, the second finds it.
room 61001
leave
setpriv --reuid=61001 --regid=61001 --clear-groups sh -c '
    mkdir "$1/Anna.story" && printf " 2.5 \r\n" >"$1/Anna.story/timing" &&
    cp "$2" "$1/Anna.story/Anna.wav"' sh "$shared/parlara saved speech" \
    "$root/opt/parlara/speakers work.wav" || fail "the pupil cannot write the recordings folder"
room 61002
intro=$(xdotool search --onlyvisible --name '^Parlara introduction$' | head -1)
click_in "$intro" 5 5
menu=$(wait_window '^Parlara$')
click_in "$menu" 300 304  # Listen: with a recording the player opens in the menu's place
wait_gone '^Parlara$' || fail "the second pupil does not see the first pupil's recording"
leave
for uid in 61000 61001 61002; do
    for item in parlara.options "parlara picture sets" "parlara saved speech"; do
        [ ! -e "$work/home-$uid/.local/share/parlara/$item" ] || fail "account $uid has its own $item"
    done
done
cmp -s "$shared/parlara.options" "$work/shared-options" || fail "a pupil's start changed the options"
find "$root/etc" -printf '%p %s %m %T@\n' | sort >"$work/etc-after"
diff "$work/etc-before" "$work/etc-after" || fail "the program changed /etc"

dpkg --root="$root" --force-script-chrootless --log=/dev/null --purge parlara >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg --purge"; }
# The administrator's files are the administrator's: they stay, and nothing else does.
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o ! -type d -print | sort)
[ "$left" = "$root/etc/parlara/parlara.options
$root/etc/parlara/stpath.stp" ] || fail "left after removal: $left"
[ ! -e "$root/opt/parlara" ] || fail "/opt/parlara left after removal"
echo "package $(basename "$deb"): installed, started for an unprivileged user, shared by three accounts through /etc/parlara, removed cleanly"
