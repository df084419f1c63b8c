#!/usr/bin/env bash

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bench-startup.sh HOOKED_PROGRAM FLOOR_PROGRAM [PROCESS_PAIR]
# Start-up to the first paint of the main window: wall time, CPU time and
# peak memory of the program (its test build, which closes the window after
# its first paint when QUORVANE_QUIT_WHEN_SHOWN is set), against the minimal
# Qt Widgets program that shows one line of text, built by the project with
# the same flags and ended the same way. Both run under the same Xvfb, in
# turns, through bench/process/process_pair (wall time around fork and
# wait, CPU time and peak memory from wait4). Prints the medians and their
# ratios; with QUORVANE_BENCH_TABLE naming a file, appends the rows of the
# ratio table there.
set -euo pipefail
app=${1:-build/src/app/quorvane-hooked}
floor=${2:-build/bench/startup_floor}
pair=${3:-$(dirname "$floor")/process_pair}
runs=${RUNS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy in a folder of its own: the program reads and writes its settings
# file beside itself.
cp "$app" "$work/quorvane"
cp "$(dirname "$app")/quorvane.portable" "$work/"
cp "$floor" "$work/floor"
cp "$pair" "$work/process_pair"
export QT_QPA_PLATFORM=xcb QUORVANE_QUIT_WHEN_SHOWN=1
rows=$(cd "$work" && xvfb-run -a -s "-screen 0 1280x1024x24" \
  ./process_pair "$runs" start-up -- ./quorvane -- ./floor)
table=$(echo "$rows" | awk -F'\t' '{
  if ($2 == "wall ms") { what = "wall"; unit = "ms"; goal = 1.2 }
  else if ($2 == "CPU ms") { what = "CPU"; unit = "ms"; goal = 1.2 }
  else { what = "peak memory"; unit = "MB"; goal = 1.15 }
  printf "start-up to the first paint, %s\ta Qt Widgets window showing one line of text\t%.1f %s\t%.1f %s\t%.2f×\t≤ %.3g×\t%s\n",
    what, $3, unit, $4, unit, $5, goal, ($5 <= goal ? "met" : "not met")
}')
echo "start-up against the minimal Qt Widgets program (median of $runs runs each):"
echo "$table" | awk -F'\t' '{printf "%-50s %10s %10s %8s %7s %s\n", $1, $3, $4, $5, $6, $7}'
if [ -n "${QUORVANE_BENCH_TABLE:-}" ]; then
  echo "$table" >>"$QUORVANE_BENCH_TABLE"
fi
