// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any command line for quorvane-cli (words separated by NUL bytes) through
// the option parsing of the real command table: no crash, and what is
// accepted keeps the parser's promises: only options the command declares,
// no text longer than a box takes, a decimal separator that cannot be read
// as part of a number, and file names shown without control characters.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "core/InputRules.h"

using namespace quorvane;
using namespace quorvane::cli;

namespace {

bool Declares(const CliCommand& command, const std::string& option) {
    for (const auto& o : command.valueOptions)
        if (o == option)
            return true;
    for (const auto& o : command.flagOptions)
        if (o == option)
            return true;
    return option == "-o";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    for (const auto& w : words)
        for (char c : EscapedName(w))
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                std::abort();

    const ParsedCommandLine parsed = ParseCommandLine(words, Commands());
    switch (parsed.action) {
    case ParsedCommandLine::Action::Usage:
        if (parsed.message.empty())
            std::abort();
        return 0;
    case ParsedCommandLine::Action::CommandHelp:
        if (!parsed.command)
            std::abort();
        return 0;
    case ParsedCommandLine::Action::Help:
    case ParsedCommandLine::Action::Version:
        return 0;
    case ParsedCommandLine::Action::Run:
        break;
    }
    if (!parsed.command)
        std::abort();
    if (parsed.separatorGiven && !SeparatorAllowed(parsed.args.separator))
        std::abort();
    for (const auto& [name, value] : parsed.args.options) {
        if (!Declares(*parsed.command, name))
            std::abort();
        if (name != "-o" && TextLength(value) > static_cast<std::size_t>(kMaxInputTextLength))
            std::abort();
    }
    return 0;
}
