#!/bin/sh
# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cli_commands.sh QUORVANE_CLI
# Prints the commands that quorvane-cli --help names, one a line: the first
# plain word after "quorvane-cli" and its global options, kept when the
# program accepts it as a command.
cli=$1
"$cli" --help | grep -o 'quorvane-cli\( \[[^]]*\]\)* [a-z][a-z-]*' | sed 's/.* //' | sort -u |
    while read -r command; do
        "$cli" "$command" --help >/dev/null 2>&1 && echo "$command"
    done
