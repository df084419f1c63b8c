#!/usr/bin/env bash

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bench-cli.sh BUILD_DIR
# `quorvane-cli report` as a user runs it, a whole process writing the
# report of 2000 segments to its standard output, against a small C program
# (bench/process/write_bytes.c) writing the same bytes; both run in turns by
# bench/process/process_pair, which prints the medians of wall time, CPU
# time (user and system, from wait4) and peak memory. With
# QUORVANE_BENCH_TABLE naming a file, appends the rows of the ratio table.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-201}
cli="$build/src/cli/quorvane-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(report --diameter 100 --depth 10 --segments 2000)
"$cli" "${args[@]}" >"$work/report.txt"
rows=$("$build/bench/process_pair" "$runs" report -- "$cli" "${args[@]}" -- \
  "$build/bench/write_bytes" "$work/report.txt")
echo "quorvane-cli ${args[*]} ($(wc -c <"$work/report.txt") bytes) against a C program writing the same bytes (median of $runs runs each):"
table=$(echo "$rows" | awk -F'\t' '$2 != "peak MB" {
  goal = 1.3
  printf "quorvane-cli report as a process, 2000 segments, %s\ta C program writing the same bytes\t%.2f %s\t%.2f %s\t%.2f×\t≤ %.1f×\t%s\n",
    ($2 == "wall ms" ? "wall" : "CPU"), $3, "ms", $4, "ms", $5, goal, ($5 <= goal ? "met" : "not met")
}')
echo "$table" | awk -F'\t' '{printf "%-62s %10s %10s %8s %6s %s\n", $1, $3, $4, $5, $6, $7}'
echo "$rows" | awk -F'\t' '$2 == "peak MB" {printf "peak memory: %.1f MB against %.1f MB\n", $3, $4}'
if [ -n "${QUORVANE_BENCH_TABLE:-}" ]; then
  echo "$table" >>"$QUORVANE_BENCH_TABLE"
fi
