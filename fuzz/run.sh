#!/usr/bin/env bash
# Gives one fuzz target a short run from its seed corpus: run.sh TARGET SEEDS SECONDS [FLAGS...]
# (further libFuzzer flags, such as the largest input).
# New inputs go to a scratch folder; a crashing input is kept beside the target and printed.
set -euo pipefail
target=$1 seeds=$2 seconds=${3:-20}
shift $(( $# < 3 ? $# : 3 ))
[ -x "$target" ] || { echo "no fuzz target $target (build with -DPARLARA_FUZZ=ON)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
crashes=$(dirname "$target")/crashes
mkdir -p "$crashes"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$crashes/$(basename "$target")-" "$@" "$scratch" "$seeds"
