#!/bin/sh

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# screen_reader.sh PROGRAM WORKDIR
# Starts a private session bus with the accessibility bus, runs a copy of
# the program under Xvfb with accessibility on, and drives it through AT-SPI
# as a screen reader would (screen_reader.py).
set -eu
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cp "$program" "$work/quorvane"
# A portable copy: its settings stay in WORKDIR.
cp "$(dirname "$program")/quorvane.portable" "$work/"
cd "$work"
# A settings file left in the user's configuration folder must not change
# the colours the checks expect.
export XDG_CONFIG_HOME="$work/config"
run_once() {
  sh "$here/accessible_desktop.sh" 151 "$here/screen_reader.py"
}
# A display that was not ready (seen once in many runs on a loaded machine)
# must not fail the run: one more try on a fresh display and bus. A real
# fault fails both.
run_once || { echo "screen reader test: second try" >&2; run_once; }
