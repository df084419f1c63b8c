#!/bin/sh

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# accessible_desktop.sh SERVER_NUMBER DRIVER [ARG...]
# In the current folder: starts a private session bus with the accessibility
# bus, runs ./quorvane under Xvfb (first free display from SERVER_NUMBER) with
# accessibility on, and runs `/usr/bin/python3 DRIVER PID ARG...` against it,
# PID being the program's. Ends everything it started and exits with the
# driver's status.
set -eu
server=$1
shift
exec dbus-run-session -- xvfb-run -a -n "$server" -s "-screen 0 1280x1024x24" sh -c '
  # Under load the server may still be coming up: wait for its socket.
  sock=/tmp/.X11-unix/X${DISPLAY#:}
  tries=0
  while [ ! -S "$sock" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 ./quorvane &
  app=$!
  status=0
  driver=$1
  shift
  /usr/bin/python3 "$driver" $app "$@" || status=$?
  kill $app 2>/dev/null || true
  kill $launcher 2>/dev/null || true
  wait 2>/dev/null || true
  exit $status
' sh "$@"
