#!/usr/bin/env bash
# Builds the benchmarks optimised, without sanitizers, in build-bench/, runs every benchmark of
# bench/ and prints one table: benchmark, our time (or memory), the baseline's, ratio and its goal.
# Exits with status 1 when a row is over its goal.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh bench

results=()
for benchmark in build-bench/bench/*_bench; do
  echo "== $(basename "$benchmark")"
  output=$("$benchmark")
  echo "$output"
  while IFS= read -r line; do results+=("$line"); done < <(grep '^bench-result' <<<"$output" || true)
done

echo
# Times in milliseconds; a label naming another unit (MB) gives its figures in that unit.
printf '%-28s %12s %14s %8s %10s\n' "benchmark" "ours" "baseline" "ratio" "goal"
over=()
for line in "${results[@]}"; do
  IFS=$'\t' read -r _ label ours baseline ratio goal <<<"$line"
  if [ -z "$goal" ]; then  # a figure shown without a goal
    printf '%-28s %12s\n' "$label" "$ours"
    continue
  fi
  verdict=""
  if ! awk -v r="$ratio" -v g="$goal" 'BEGIN { exit !(r <= g) }'; then
    verdict="  over its goal"
    over+=("$label")
  fi
  printf '%-28s %12s %14s %7sx %9sx%s\n' "$label" "$ours" "$baseline" "$ratio" "≤ $goal" "$verdict"
done

if ((${#over[@]} > 0)); then
  echo
  printf 'over its goal: %s\n' "${over[@]}"
  exit 1
fi
