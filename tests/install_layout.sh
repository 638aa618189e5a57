#!/usr/bin/env bash
# Installs into a scratch root and checks the installed application folder, launcher and desktop entry.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" >/dev/null
prefix=$root/opt/parlara
for item in parlara "parlara picture sets" "parlara saved speech" symbols endings \
    docs/teachers-guide.md docs/teachers-guide.{de,es,fr,it,nl,pl,pt}.md \
    docs/screenshots/in-guide-class-recordings.png; do
    [ -e "$prefix/$item" ] || { echo "missing $prefix/$item"; exit 1; }
done
[ -x "$prefix/parlara" ]
[ "$(readlink "$root/usr/local/bin/parlara")" = /opt/parlara/parlara ]
grep -qx 'Exec=parlara' "$root/usr/share/applications/io.github.parlara.Parlara.desktop"
[ -s "$root/usr/share/icons/hicolor/scalable/apps/io.github.parlara.Parlara.svg" ]
[ -s "$root/usr/share/icons/hicolor/48x48/apps/io.github.parlara.Parlara.png" ]
[ -s "$root/usr/share/metainfo/io.github.parlara.Parlara.metainfo.xml" ]
gzip -t "$root/usr/share/man/man1/parlara.1.gz"
sets=$(find "$prefix/parlara picture sets" -maxdepth 1 -name '*.storypics' | wc -l)
echo "installed with $sets picture sets"
