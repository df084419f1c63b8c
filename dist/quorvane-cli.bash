# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# bash completion for quorvane-cli: commands, export formats, options and
# their fixed values. Installed as
# share/bash-completion/completions/quorvane-cli and loaded on demand by
# bash-completion.

# The export formats, one line, as the program given as $1 names them in
# "export --help" ("... FORMAT is one of text, excel-text, ... inputs."):
# they are the rows of its export table, which no list here could follow.
_quorvane_cli_formats()
{
    "$1" export --help 2>/dev/null | sed -n 's/.*one of \([^.]*\)\..*/\1/p' | tr -d ','
}

# The options of COMMAND, one line.
_quorvane_cli_options()
{
    local dish='--diameter --depth --fd'
    case $1 in
        report) echo "$dish --segments --format -o" ;;
        export) echo "$dish --segments -o" ;;
        centred) echo "--freq $dish --unit --units --format -o" ;;
        offset) echo '--freq --large --small --depth --deepest --unit --units --format -o' ;;
        petals) echo "$dish --count --method --hub --allowance --unit --format --paper --margin --overlap -o" ;;
        ribs) echo "$dish --segments --thickness --kerf --base --hub --rings --unit --format --paper --margin --overlap -o" ;;
        performance) echo "$dish --freq --unit --feed-n --edge-taper --at-angle --rms --blockage --defocus --format -o" ;;
        offset-dish) echo '--width --height --depth --deepest --unit --freq --feed-n --edge-taper --at-angle --format -o' ;;
        horn) echo '--freq --can-diameter --unit --format -o' ;;
        solar) echo "$dish --facet --unit --format -o --trace --build --count --ribs --slope-error --sun --csr --tracking-error --reflectivity --receiver-diameter --receiver-height --receiver-offset --rays --seed --irradiance --flux-map" ;;
        pattern) echo "$dish --freq --unit --feed-n --edge-taper --at-angle --rms --blockage --defocus --struts --strut-width --mesh-opening --mesh-wire --mesh-loss --ruze-loss --to-angle --step --format -o" ;;
    esac
}

# The fixed values of OPTION of COMMAND; "-" when the option takes a free
# value (a number or a file), nothing when it takes no value.
_quorvane_cli_values()
{
    case $1:$2 in
        *:--format)
            case $1 in
                petals | ribs) echo 'text json svg dxf pdf' ;;
                pattern) echo 'text json csv' ;;
                *) echo 'text json' ;;
            esac
            ;;
        *:--units | centred:--unit | offset:--unit) echo 'mm in' ;;
        *:--unit) echo 'mm cm m in' ;;
        *:--method) echo 'gore chord cone flower' ;;
        *:--paper) echo 'a4 letter' ;;
        *:-h | *:--help) ;;
        *:-*) echo - ;;
    esac
}

_quorvane_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands='report export centred offset offset-dish petals ribs performance horn solar pattern'

    # Global options come before the command.
    local i=1 command=
    while ((i < cword)); do
        case ${words[i]} in
            --decimal-separator) ((i += 2)) ;;
            -*) ((i++)) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $prev == --decimal-separator ]]; then
            COMPREPLY=($(compgen -W '. ,' -- "$cur"))
        elif [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--decimal-separator --help --version' -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local command_at=$i
    if ((cword > command_at + 1)); then
        local values
        values=$(_quorvane_cli_values "$command" "$prev")
        if [[ $values == - ]]; then
            [[ $prev == -o ]] && _filedir
            return
        elif [[ -n $values ]]; then
            COMPREPLY=($(compgen -W "$values" -- "$cur"))
            return
        fi
    fi

    if [[ $command == export && $cur != -* ]]; then
        # The format is the one word after export that is no option or value.
        local j=$((command_at + 1)) have_format=
        while ((j < cword)); do
            if [[ ${words[j]} == -* ]]; then
                [[ $(_quorvane_cli_values export "${words[j]}") == - ]] && ((j++))
            else
                have_format=1
            fi
            ((j++))
        done
        if [[ -z $have_format ]]; then
            COMPREPLY=($(compgen -W "$(_quorvane_cli_formats "${words[0]}")" -- "$cur"))
            return
        fi
    fi

    # Options not given yet; --depth and --fd exclude each other.
    local options=() option word given
    for option in $(_quorvane_cli_options "$command") --help; do
        given=
        for word in "${words[@]:command_at+1:cword-command_at-1}"; do
            case $option:$word in
                --depth:--fd | --fd:--depth) given=1 ;;
                *) [[ $word == "$option" ]] && given=1 ;;
            esac
        done
        [[ -z $given ]] && options+=("$option")
    done
    COMPREPLY=($(compgen -W "${options[*]}" -- "$cur"))
}
complete -F _quorvane_cli quorvane-cli
