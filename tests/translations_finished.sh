#!/usr/bin/env bash
# Every shipped .ts file is complete: no entry unfinished (new or changed in the code since it
# was translated) and none without its translation, and lrelease turns it into a .qm with
# every text finished.
set -euo pipefail
source_dir=$1
lrelease=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/parlara_*.ts; do
  name=$(basename "$ts" .ts)
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  empty=$(grep -c '<translation></translation>\|<translation/>' "$ts" || true)
  if [ "$unfinished" -ne 0 ] || [ "$empty" -ne 0 ]; then
    echo "$name: $unfinished unfinished and $empty empty entries"
    grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -10
    status=1
  fi
  report=$("$lrelease" "$ts" -qm "$work/$name.qm" 2>&1)
  if ! grep -q '(\([0-9]*\) finished and 0 unfinished)' <<<"$report"; then
    echo "$name: $report"
    status=1
  fi
done
exit $status
