#!/usr/bin/env bash
# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# completion.sh COMPLETION_FILE QUORVANE_CLI
# Loads the bash completion as bash-completion does, completes each command
# line of the table below and compares the candidates offered.
set -u
completion=$1
cli=$2
here=$(cd "$(dirname "$0")" && pwd)
# The completion asks the program for its export formats, by the name typed.
PATH=$(cd "$(dirname "$cli")" && pwd):$PATH

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion || exit 1
# shellcheck source=/dev/null
source "$completion" || exit 1

# The candidates for LINE, completed at its end, sorted, on one line.
complete_line() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quorvane_cli quorvane-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

failures=0
expect() {
    local line=$1 want=$2 got
    got=$(complete_line "$line")
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$line' offers '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

# Each pair: a command line, completed at its end, and the candidates
# offered (sorted).
cases=(
    'quorvane-cli ex' 'export'
    'quorvane-cli p' 'pattern performance petals'
    'quorvane-cli --decimal-separator , re' 'report'
    'quorvane-cli --decimal-separator ' ', .'
    'quorvane-cli --v' '--version'
    'quorvane-cli export ' 'dxf excel-text hpgl inputs plt stream tabular text'
    'quorvane-cli export --diameter 48 e' 'excel-text'
    'quorvane-cli export dxf --s' '--segments'
    'quorvane-cli report --diameter 100 --d' '--depth'
    'quorvane-cli report --fd 0.4 --' '--diameter --format --help --segments'
    'quorvane-cli report --format ' 'json text'
    'quorvane-cli centred --units ' 'in mm'
    'quorvane-cli offset --d' '--deepest --depth'
    'quorvane-cli offset --freq ' ''
    'quorvane-cli petals --method ' 'chord cone flower gore'
    'quorvane-cli petals --format ' 'dxf json pdf svg text'
    'quorvane-cli petals --paper ' 'a4 letter'
    'quorvane-cli petals --unit ' 'cm in m mm'
    'quorvane-cli ribs --k' '--kerf'
    'quorvane-cli ribs --r' '--rings'
    'quorvane-cli ribs --paper ' 'a4 letter'
    'quorvane-cli report --format json -' '--depth --diameter --fd --help --segments -o'
    'quorvane-cli performance --unit ' 'cm in m mm'
    'quorvane-cli performance --e' '--edge-taper'
    'quorvane-cli horn --' '--can-diameter --format --freq --help --unit'
    'quorvane-cli solar --f' '--facet --fd --flux-map --format'
    'quorvane-cli pattern --format ' 'csv json text'
    'quorvane-cli pattern --m' '--mesh-loss --mesh-opening --mesh-wire'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    expect "${cases[i]}" "${cases[i + 1]}"
done

# Every command that quorvane-cli names is offered.
offered=" $(complete_line 'quorvane-cli ') "
for command in $("$here/cli_commands.sh" "$cli"); do
    if [[ $offered != *" $command "* ]]; then
        echo "FAIL: the completion does not offer the command '$command'"
        failures=$((failures + 1))
    fi
done

# Each command's options are those its own --help names, no more, no fewer.
for command in $("$here/cli_commands.sh" "$cli"); do
    named=$("$cli" "$command" --help | grep -oE '(^|[][ (|])(--[a-z][a-z-]*|-o)\b' |
        sed 's/^[][ (|]//' | grep -vx -- --decimal-separator | sort -u | tr '\n' ' ')
    offered=$(_quorvane_cli_options "$command" | tr ' ' '\n' | sort -u | tr '\n' ' ')
    if [[ $named != "$offered" ]]; then
        echo "FAIL: '$command' offers '$offered', its --help names '$named'"
        failures=$((failures + 1))
    fi
done

exit $((failures > 0))
