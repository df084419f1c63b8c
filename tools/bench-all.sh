#!/usr/bin/env bash

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bench-all.sh BUILD_DIR
# `make bench`: every benchmark program in BUILD_DIR/bench, each measuring
# its paths against their floors, then the start-up measurement; ends with
# the table of every path against its floor (as docs/performance.md holds it).
set -euo pipefail
build=${1:-build}
QUORVANE_BENCH_TABLE=$(mktemp)
export QUORVANE_BENCH_TABLE
trap 'rm -f "$QUORVANE_BENCH_TABLE"' EXIT
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
echo "== tiled PDFs from the command line"
"$(dirname "$0")/bench-templates-pdf.sh" "$build/src/cli/quorvane-cli"
echo "== quorvane-cli as a process"
"$(dirname "$0")/bench-cli.sh" "$build"
echo "== start-up"
"$(dirname "$0")/bench-startup.sh" "$build/src/app/quorvane-hooked" "$build/bench/startup_floor" \
  "$build/bench/process_pair"
echo
echo "| path | floor (same job, nothing more) | project | floor | ratio | goal | |"
echo "|---|---|---|---|---|---|---|"
awk -F'\t' '{printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7}' "$QUORVANE_BENCH_TABLE"
# Why each goal not met is not, and where its time goes (docs/performance.md
# has the profiles in full).
if grep -q 'not met$' "$QUORVANE_BENCH_TABLE"; then
  echo
  echo "Goals not met: why, and where the time goes"
  awk -F'\t' '$7 == "not met" {print $1}' "$QUORVANE_BENCH_TABLE" | while read -r path; do
    reason=$(awk -F'\t' -v p="$path" 'index(p, $1) == 1 {print $2; exit}' "$(dirname "$0")/bench-reasons.tsv")
    echo "- $path: ${reason:-no reason recorded in tools/bench-reasons.tsv}"
  done
fi
