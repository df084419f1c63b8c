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
echo "== start-up"
"$(dirname "$0")/bench-startup.sh" "$build/src/app/quorvane-hooked" "$build/bench/startup_floor"
echo
echo "| path | project | floor | ratio | goal |"
echo "|---|---|---|---|---|"
awk -F'\t' '{printf "| %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5}' "$QUORVANE_BENCH_TABLE"
