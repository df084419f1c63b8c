// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include "core/InputRules.h"

namespace quorvane::cli {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

ParsedCommandLine Refusal(std::string message) {
    ParsedCommandLine parsed;
    parsed.action = ParsedCommandLine::Action::Usage;
    parsed.message = std::move(message);
    return parsed;
}

} // namespace

bool SeparatorAllowed(char c) {
    const auto u = static_cast<unsigned char>(c);
    // A lone byte beyond ASCII is no character of its own in UTF-8: every
    // number written with it would be invalid text.
    if (u < 0x20 || u >= 0x7f || c == ' ')
        return false;
    if (c >= '0' && c <= '9')
        return false;
    return c != '+' && c != '-' && c != 'e' && c != 'E';
}

std::size_t TextLength(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string EscapedName(std::string_view name) {
    std::string shown;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            shown += "\\\\";
            continue;
        case '\n':
            shown += "\\n";
            continue;
        case '\r':
            shown += "\\r";
            continue;
        case '\t':
            shown += "\\t";
            continue;
        default:
            break;
        }
        if (u < 0x20 || u == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            shown += hex;
        } else {
            shown += c;
        }
    }
    return shown;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words,
                                   const std::vector<CliCommand>& commands) {
    ParsedCommandLine parsed;
    size_t i = 0;
    for (; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            parsed.action = ParsedCommandLine::Action::Help;
            return parsed;
        }
        if (w == "--version") {
            parsed.action = ParsedCommandLine::Action::Version;
            return parsed;
        }
        if (w == "--decimal-separator") {
            if (i + 1 >= words.size() || words[i + 1].size() != 1)
                return Refusal("--decimal-separator takes one character");
            if (static_cast<unsigned char>(words[i + 1][0]) >= 0x80)
                return Refusal("--decimal-separator takes an ASCII character");
            if (!SeparatorAllowed(words[i + 1][0]))
                return Refusal("--decimal-separator cannot be a digit, a sign, an exponent "
                               "letter, a blank or a control character");
            parsed.args.separator = words[++i][0];
            parsed.separatorGiven = true;
            continue;
        }
        break;
    }
    if (i >= words.size())
        return Refusal("no command given");
    const std::string& name = words[i++];
    auto it = std::find_if(commands.begin(), commands.end(),
                           [&](const CliCommand& c) { return c.name == name; });
    if (it == commands.end())
        return Refusal("unknown command: " + name);
    parsed.command = &*it;
    for (; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            parsed.action = ParsedCommandLine::Action::CommandHelp;
            return parsed;
        }
        const bool isOutput = w == "-o";
        if (isOutput || Contains(it->valueOptions, w)) {
            if (i + 1 >= words.size())
                return Refusal(w + " needs a value");
            if (parsed.args.options.count(w))
                return Refusal(w + " given twice");
            const std::string& value = words[++i];
            // File names may be as long as the system allows; every other
            // value is a text as typed into a box.
            if (!isOutput && TextLength(value) > static_cast<std::size_t>(kMaxInputTextLength))
                return Refusal(w + " takes at most " + std::to_string(kMaxInputTextLength) +
                               " characters");
            parsed.args.options[w] = value;
        } else if (Contains(it->flagOptions, w)) {
            parsed.args.options[w] = "";
        } else if (w.size() > 1 && w[0] == '-' && !(w[1] >= '0' && w[1] <= '9')) {
            return Refusal("unknown option: " + w);
        } else {
            parsed.args.positional.push_back(w);
        }
    }
    if (parsed.args.positional.size() > it->positionalWords)
        return Refusal("unexpected word: " + parsed.args.positional[it->positionalWords]);
    if (parsed.separatorGiven && parsed.args.separator == ';')
        for (const std::string& list : it->listOptions)
            if (parsed.args.options.count(list))
                return Refusal("--decimal-separator cannot be ';' with " + list +
                               ": it separates the numbers of the list");
    parsed.action = ParsedCommandLine::Action::Run;
    return parsed;
}

} // namespace quorvane::cli
