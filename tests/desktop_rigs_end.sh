#!/usr/bin/env bash
# A desktop test killed outright (a timeout's SIGKILL) leaves none of its rig running: Xvfb,
# mutter, GNOME Shell and their buses end with it, and its scratch folder goes.
#   desktop_rigs_end.sh TEST_BINARY RIG_SCRIPT_NAME
set -uo pipefail
binary=$1
script=$2
"$binary" >/dev/null 2>&1 &
test=$!
rig=
for _ in $(seq 100); do
    rig=$(pgrep -P "$test" -f "$script" | head -1)
    [ -n "$rig" ] && [ -n "$(pgrep -P "$rig")" ] && break
    kill -0 "$test" 2>/dev/null || { echo "SKIP: $binary ended before its rig started"; exit 77; }
    sleep 0.1
done
[ -n "$rig" ] || { kill -9 "$test"; echo "no $script under the test"; exit 1; }
sleep 1  # the rig's pieces are all up
pieces="$rig $(pgrep -P "$rig" | tr '\n' ' ')"
folder=$(tr '\0' '\n' <"/proc/$rig/cmdline" | sed -n 3p)
kill -9 "$test"
wait "$test" 2>/dev/null
left=
for _ in $(seq 150); do
    left=
    for p in $pieces; do
        [ -d "/proc/$p" ] && [ "$(cut -d' ' -f3 "/proc/$p/stat")" != Z ] && left="$left $p"
    done
    [ -z "$left" ] && break
    sleep 0.1
done
if [ -n "$left" ]; then
    for p in $left; do echo "still running: $(tr '\0' ' ' <"/proc/$p/cmdline")"; kill "$p"; done
    exit 1
fi
for _ in $(seq 150); do [ -e "$folder" ] || break; sleep 0.1; done
[ -e "$folder" ] && { echo "scratch folder $folder left"; rm -rf "$folder"; exit 1; }
echo "$script and its $(wc -w <<<"$pieces") processes ended with the killed test"
