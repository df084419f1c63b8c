// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line as words: the global options, the command word and the
// command's options, checked before anything is calculated or written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommand.h"

namespace quorvane::cli {

struct ParsedCommandLine {
    enum class Action {
        Run,         // run `command` with `args`
        Help,        // the whole usage text on standard output
        CommandHelp, // the command's usage line on standard output
        Version,
        Usage, // a usage error: `message`, then the usage text (exit 2)
    };
    Action action = Action::Usage;
    const CliCommand* command = nullptr;
    CliArgs args;
    bool separatorGiven = false; // otherwise the caller takes the locale's
    std::string message;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words,
                                   const std::vector<CliCommand>& commands);

// A decimal separator that cannot be taken for part of a number or of a
// line: no digit, sign, exponent letter, blank, control character or byte
// beyond ASCII.
bool SeparatorAllowed(char c);

// The length of a text in characters (UTF-8).
std::size_t TextLength(std::string_view text);

// A file name as a message shows it: control characters and the backslash
// escaped ("\n", "\t", "\x1b", "\\"), everything else as it is.
std::string EscapedName(std::string_view name);

} // namespace quorvane::cli
