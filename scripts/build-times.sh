#!/usr/bin/env bash
# Reads a build folder's .ninja_log and prints where the build's time went: the slowest steps,
# the targets whose units took longest in all, and the share of the test programs.
# Usage: scripts/build-times.sh [build folder] [how many lines]   (default: build/, 20)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${VT_BUILD_DIR:-$here/build}}
lines=${2:-20}
log=$build/.ninja_log
[ -s "$log" ] || { echo "no $log: build first" >&2; exit 1; }

# The log keeps every run; a step built again appears again, and its last line holds.
steps=$(awk -F'\t' 'NR > 1 { last[$4] = $2 - $1 } END { for (s in last) printf "%d\t%s\n", last[s], s }' "$log")

echo "== slowest steps (seconds)"
sort -rn <<<"$steps" | awk -v n="$lines" 'NR <= n' | awk -F'\t' '{ printf "%8.1f  %s\n", $1 / 1000, $2 }'

echo "== targets by the time of their steps (seconds, steps)"
awk -F'\t' '{
  target = $2
  if (match(target, /CMakeFiles\/[^\/]+\.dir\//)) target = substr(target, RSTART + 11, RLENGTH - 16)
  sum[target] += $1; count[target]++
} END { for (t in sum) printf "%d\t%d\t%s\n", sum[t], count[t], t }' <<<"$steps" |
  sort -rn | awk -v n="$lines" 'NR <= n' | awk -F'\t' '{ printf "%8.1f %5d  %s\n", $1 / 1000, $2, $3 }'

echo "== in all"
awk -F'\t' '{
  all += $1; n++
  if ($2 ~ /(^|\/)tests?\// || $2 ~ /_tests?(\.dir|$)/ || $2 ~ /_e2e(\.dir|$)/) { tests += $1; nt++ }
  if ($2 ~ /^(bin|lib)\//) { links += $1; nl++ }
} END {
  printf "%d steps, %.1f s of step time (%.1f min on 2 cores at best)\n", n, all / 1000, all / 120000
  printf "test programs: %d steps, %.1f s (%.0f%%)\n", nt, tests / 1000, all ? 100 * tests / all : 0
  printf "links and archives: %d steps, %.1f s (%.0f%%)\n", nl, links / 1000, all ? 100 * links / all : 0
}' <<<"$steps"
