#!/bin/sh

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# smoke.sh PROGRAM CHECKER WORKDIR
# Runs a copy of the program in WORKDIR (so that its settings file starts
# absent and stays there), lets it calculate 100/10/16 and grab its window,
# then checks the grab.
set -eu
program=$1
checker=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp "$program" "$work/quorvane"
# A portable copy: its settings stay in WORKDIR.
cp "$(dirname "$program")/quorvane.portable" "$work/"
cd "$work"
# A settings file left in the user's configuration folder must not change
# the colours the checks expect.
export XDG_CONFIG_HOME="$work/config"
QT_QPA_PLATFORM=xcb QUORVANE_GRAB_PNG="$work/window.png" QUORVANE_GRAB_INPUTS="100 10 16" \
    xvfb-run -a -n 131 -s "-screen 0 1280x1024x24" ./quorvane
"$checker" "$work/window.png"
