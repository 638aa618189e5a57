#!/usr/bin/env bash
# Every .ts file holds exactly the texts lupdate finds in the code: none missing (a text added
# or changed without refreshing the files) and none left over. Refresh them with
# `cmake --build build --target update_translations`.
set -euo pipefail
source_dir=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/parlara_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  # English, the source language, keeps only its plural forms.
  only=()
  [ "$name" = parlara_en.ts ] && only=(-pluralonly)
  "$lupdate" -silent "${only[@]}" -no-obsolete -locations none "$source_dir/src" -ts "$work/$name" \
    >/dev/null
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "$name is not up to date with the code:"
    grep '^[-+] *<source>' "$work/$name.diff" | head -20
    status=1
  fi
done
[ "$(ls "$source_dir"/translations/parlara_*.ts | wc -l)" -gt 0 ] || { echo "no .ts files"; exit 1; }
exit $status
