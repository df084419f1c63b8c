// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli: the calculations and files of the Quorvane window, for
// scripts and batch work. See `quorvane-cli --help`.
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <langinfo.h>
#include <locale>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include "Version.h"
#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "core/RuntimeError.h"
#include "settings/SafeSave.h"

using namespace quorvane::cli;

namespace {

const char* kVersion = "quorvane-cli " QUORVANE_VERSION;

// Each line of `text`, indented.
void PrintIndented(std::ostream& os, const std::string& text, const char* indent) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        os << indent << text.substr(start, end - start) << "\n";
        start = end + 1;
    }
}

// A command's usage and, in the help text, what it does and its example.
void PrintCommand(std::ostream& os, const CliCommand& c, const char* indent, bool described) {
    os << indent << "quorvane-cli [--decimal-separator C] " << c.usage << "\n";
    if (!described)
        return;
    PrintIndented(os, c.description, "      ");
    os << "      Example: " << c.example << "\n";
}

// The help text (`described`) or the short usage text of a usage error.
void PrintUsage(std::ostream& os, bool described) {
    os << "usage: quorvane-cli [--decimal-separator C] COMMAND OPTIONS\n\n";
    std::vector<const CliCommand*> sorted;
    for (const auto& c : Commands())
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand* a, const CliCommand* b) { return a->name < b->name; });
    for (const auto* c : sorted) {
        PrintCommand(os, *c, "  ", described);
        if (described)
            os << "\n";
    }
    os << (described ? "" : "\n")
       << "  T is a text exactly as typed into the matching box of the window.\n"
          "  Exit status: 0 success, 1 refused input or failed calculation, 2 usage error.\n"
          "  --format json prints one JSON object with unrounded numbers; quorvane-cli(1)\n"
          "  names its keys. --help shows this text, --version the version.\n";
}

// The decimal separator of the environment's locale: its numeric category
// alone decides it, so only that category is loaded.
char LocaleSeparator() {
    std::setlocale(LC_NUMERIC, "");
    const char* radix = nl_langinfo(RADIXCHAR);
    char sep = (radix && std::strlen(radix) == 1) ? radix[0] : '.';
    std::setlocale(LC_NUMERIC, "C");
    return sep;
}

int Usage(const std::string& message) {
    if (!message.empty())
        std::cerr << "quorvane-cli: " << message << "\n";
    PrintUsage(std::cerr, false);
    return kExitUsage;
}

// Hands what the command wrote to standard output, all of it: a full disk,
// a closed descriptor or /dev/full is a failure, not a success with a cut
// file.
int Emit(std::string_view bytes, int status) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int why = n < 0 ? errno : EIO;
            std::cerr << "quorvane-cli: cannot write standard output: " << std::strerror(why)
                      << "\n";
            return status == kExitOk ? kExitRefused : status;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return status;
}

// The window's error 7, made at start, before anything can run out of memory.
const std::string kOutOfMemoryMessage =
    ErrorMessageText(quorvane::errors::kOutOfMemory, quorvane::errors::kOutOfMemoryText);

// Memory ran out: the message, written without allocating.
int OutOfMemory() {
    const std::string& text = kOutOfMemoryMessage;
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return kExitRefused;
}

int Run(int argc, char** argv) {
    const ParsedCommandLine parsed =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), Commands());
    // Room for a whole report up front: the stream does not grow by copying.
    std::string room;
    room.reserve(std::size_t{1} << 16);
    std::ostringstream out(std::move(room));
    switch (parsed.action) {
    case ParsedCommandLine::Action::Help:
        PrintUsage(out, true);
        return Emit(out.view(), kExitOk);
    case ParsedCommandLine::Action::Version:
        out << kVersion << "\n";
        return Emit(out.view(), kExitOk);
    case ParsedCommandLine::Action::CommandHelp:
        PrintCommand(out, *parsed.command, "usage: ", true);
        return Emit(out.view(), kExitOk);
    case ParsedCommandLine::Action::Usage:
        return Usage(parsed.message);
    case ParsedCommandLine::Action::Run:
        break;
    }
    CliArgs args = parsed.args;
    if (!parsed.separatorGiven)
        args.separator = LocaleSeparator();
    CliIo io{out, std::cerr};
    int status;
    try {
        status = parsed.command->run(args, io);
    } catch (const UsageError& e) {
        return Usage(e.message);
    }
    // A string stream that cannot grow sets its bad bit instead of throwing:
    // what it holds then is cut short, and must never go out as a success.
    if (out.bad())
        throw std::bad_alloc();
    return Emit(out.view(), status);
}

} // namespace

int main(int argc, char** argv) {
    quorvane::RemoveTemporaryOnSignals();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    } catch (const std::length_error&) {
        return OutOfMemory();
    } catch (const quorvane::RuntimeError& e) {
        // A step that failed in a way no refusal foresaw: the window's error
        // box text, never an abort.
        std::cerr << ErrorMessageText(e.Number(), e.Description());
        return kExitRefused;
    } catch (const std::exception& e) {
        std::cerr << ErrorMessageText(quorvane::errors::kInternalError, e.what());
        return kExitRefused;
    }
}
