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
  dbus-run-session -- xvfb-run -a -n 151 -s "-screen 0 1280x1024x24" sh -c '
    # Under load the server may still be coming up: wait for its socket.
    sock=/tmp/.X11-unix/X${DISPLAY#:}
    tries=0
    while [ ! -S "$sock" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 ./quorvane &
    app=$!
    status=0
    /usr/bin/python3 "$1" || status=$?
    kill $app 2>/dev/null || true
    kill $launcher 2>/dev/null || true
    wait 2>/dev/null || true
    exit $status
' sh "$here/screen_reader.py"
}
# A display that was not ready (seen once in many runs on a loaded machine)
# must not fail the run: one more try on a fresh display and bus. A real
# fault fails both.
run_once || { echo "screen reader test: second try" >&2; run_once; }
