#!/usr/bin/env bash
# Prints the benchmark table: medians of the core benchmarks and of vetrana-cli as a process.
set -euo pipefail
build=${1:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$build/bench/vetrana_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | grep '_median' > "$tmp/core.csv"
hyperfine -N --warmup 20 --runs 200 --export-json "$tmp/cli.json" \
  "$build/cli/vetrana-cli --freq 3.65 --cap 100 --json" >/dev/null 2>&1

printf '| %-34s | %14s |\n' "measurement" "median"
printf '|%s|%s|\n' "------------------------------------" "----------------"
while IFS=, read -r name _ real _cpu unit _; do
  name=${name//\"/}
  printf '| %-34s | %10.3f %-3s |\n' "${name%_median}" "$real" "$unit"
done < "$tmp/core.csv"
python3 - "$tmp/cli.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print("| %-34s | %10.3f %-3s |" % ("vetrana-cli process (--json)", r["median"] * 1000, "ms"))
PY
