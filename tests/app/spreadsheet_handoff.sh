#!/bin/sh

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# spreadsheet_handoff.sh PROGRAM WORKDIR HOOKED_PROGRAM
# The real program under Xvfb opens its points in LibreOffice Calc
# (spreadsheet_handoff.py drives it through the accessibility bus), with a
# home of its own so that Calc's first start makes a fresh profile there.
# Then a second start of the program removes the workbook left behind.
# Nothing started here is left running.
set -eu
program=$1
work=$2
hooked=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home"
cp "$program" "$work/quorvane"
cp "$hooked" "$work/quorvane-hooked"
cd "$work"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
folder="$XDG_CACHE_HOME/quorvane/workbooks"
pids="$work/calc.pids"

run_once() {
  rm -f "$pids"
  status=0
  sh "$here/accessible_desktop.sh" 171 "$here/spreadsheet_handoff.py" "$folder" "$pids" || status=$?
  # Calc, should the driver have stopped half-way.
  if [ -f "$pids" ]; then
    for pid in $(cat "$pids"); do kill -9 "$pid" 2>/dev/null || true; done
  fi
  return $status
}
# A display that was not ready (seen in the screen reader test on a loaded
# machine) must not fail the run: one more try on a fresh display and bus.
run_once || { echo "hand-off test: second try" >&2; run_once; }

# The next start removes the workbooks of earlier runs (the test build,
# which ends by itself after the first paint).
left=$(find "$folder" -type f | wc -l)
[ "$left" -ge 1 ] || { echo "no workbook left behind to remove" >&2; exit 1; }
find "$folder" -type f -exec touch -d '1 hour ago' {} +
QT_QPA_PLATFORM=offscreen QUORVANE_QUIT_WHEN_SHOWN=1 timeout 60 ./quorvane-hooked
left=$(find "$folder" -type f | wc -l)
[ "$left" -eq 0 ] || { echo "the next start left $(ls "$folder")" >&2; exit 1; }
echo "hand-off test: ok"
