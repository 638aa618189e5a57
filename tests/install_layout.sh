#!/usr/bin/env bash
# Installs into a scratch root and checks the installed application folder, launcher and desktop entry.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" >/dev/null
prefix=$root/opt/parlara
for item in parlara "parlara picture sets" "parlara saved speech" symbols endings; do
    [ -e "$prefix/$item" ] || { echo "missing $prefix/$item"; exit 1; }
done
[ -x "$prefix/parlara" ]
[ "$(readlink "$root/usr/local/bin/parlara")" = /opt/parlara/parlara ]
grep -qx 'Exec=parlara' "$root/usr/share/applications/parlara.desktop"
[ -s "$root/usr/share/icons/hicolor/scalable/apps/parlara.svg" ]
sets=$(find "$prefix/parlara picture sets" -maxdepth 1 -name '*.storypics' | wc -l)
echo "installed with $sets picture sets"
