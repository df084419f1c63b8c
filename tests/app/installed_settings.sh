#!/bin/sh

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# installed_settings.sh BUILD_DIR WORKDIR
# Where the settings go. An installed program (cmake --install into a
# scratch prefix) run with a scratch HOME keeps configs.txt in
# HOME/.config/Quorvane/ and writes nothing beside itself, even as root, who
# could write there; a portable copy (the build tree's program with its
# marker) keeps configs.txt beside itself and leaves HOME alone. Each program
# runs under Xvfb and is closed the way a user closes it: its Exit button
# (Alt+X), which saves the colours.
set -eu
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/home" "$work/portable-home" "$work/portable"
unset XDG_CONFIG_HOME

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run_and_close PROGRAM HOME: starts it, waits for its window, presses Exit.
run_and_close() {
    HOME=$2 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
        "$1" & pid=$!
        wid=
        tries=0
        while [ -z "$wid" ] && [ $tries -lt 150 ]; do
            sleep 0.2
            wid=$(xdotool search --name "^Quorvane 2.0\$" 2>/dev/null | head -n 1 || true)
            tries=$((tries + 1))
        done
        if [ -z "$wid" ]; then
            echo "no window appeared"
            kill "$pid"
            exit 1
        fi
        tries=0
        while kill -0 "$pid" 2>/dev/null && [ $tries -lt 60 ]; do
            xdotool windowfocus --sync "$wid" key alt+x 2>/dev/null || true
            sleep 0.5
            tries=$((tries + 1))
        done
        if kill -0 "$pid" 2>/dev/null; then
            echo "the program did not close"
            kill "$pid"
            exit 1
        fi
        wait "$pid"
    ' sh "$1"
}

if ! cmake --install "$build" --prefix "$work/prefix" >/dev/null; then
    echo "FAIL: cmake --install into $work/prefix"
    exit 1
fi
bin=$work/prefix/bin
[ ! -e "$bin/quorvane.portable" ] || fail "the portable marker was installed"
before=$(ls -A "$bin")
run_and_close "$bin/quorvane" "$work/home" || fail "the installed program did not run and close"
[ "$(ls -A "$bin")" = "$before" ] || fail "new files beside the installed program: $(ls -A "$bin")"
[ -f "$work/home/.config/Quorvane/configs.txt" ] ||
    fail "no configs.txt in HOME/.config/Quorvane after closing the installed program"

cp "$build/src/app/quorvane" "$build/src/app/quorvane.portable" "$work/portable/"
run_and_close "$work/portable/quorvane" "$work/portable-home" ||
    fail "the portable copy did not run and close"
[ -f "$work/portable/configs.txt" ] || fail "the portable copy wrote no configs.txt beside itself"
[ -z "$(ls -A "$work/portable-home")" ] || fail "the portable copy wrote into HOME: $(find "$work/portable-home")"

[ $failures -eq 0 ] && echo "installed and portable settings in their places"
exit $failures
