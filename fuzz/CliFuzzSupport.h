// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One command of quorvane-cli run in-process on a fuzzer's input: the words
// after the command word, separated by NUL bytes (for the target that takes
// any command, the first word is the command word). The whole run goes
// through the real parser and command: no crash, no sanitizer report, and
// an exit status the tool documents (0 success, 1 refused, 2 usage).
//
// Nothing reaches the disk: -o is dropped, so every output goes to memory.
// The tiled PDF is left out: its page count grows with the square of the
// dish over the printable part of a page, so a large dish on small pages
// makes gigabytes by design, which a fuzzer's memory limit reports as a
// fault; the PDF writer's own tests cover it.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CommandLine.h"

namespace quorvane::fuzz {

inline int RunCommandWords(const std::string& command, const std::uint8_t* data, std::size_t size) {
    using namespace quorvane::cli;
    std::vector<std::string> words;
    if (!command.empty())
        words.push_back(command);
    words.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    if (command.empty() && (words.front().empty() || words.front()[0] == '-'))
        return 0; // global options are fuzz_cli_options' ground
    ParsedCommandLine parsed = ParseCommandLine(words, Commands());
    if (parsed.action != ParsedCommandLine::Action::Run)
        return 0;
    if (!parsed.command || (!command.empty() && parsed.command->name != command))
        std::abort();
    CliArgs args = parsed.args;
    args.options.erase("-o");
    if (args.Get("--format") == std::optional<std::string>("pdf"))
        return 0;
    std::ostringstream out, err;
    CliIo io{out, err};
    int status;
    try {
        status = parsed.command->run(args, io);
    } catch (const UsageError&) {
        status = kExitUsage;
    }
    if (status != kExitOk && status != kExitRefused && status != kExitUsage)
        std::abort();
    if (status == kExitRefused && err.str().empty())
        std::abort(); // a refusal always says why
    return 0;
}

} // namespace quorvane::fuzz
