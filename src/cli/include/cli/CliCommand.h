// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line tool's commands. Each command file registers itself with
// a static CliCommandRegistrar; main() dispatches on the first word.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1; // refused input or failed calculation
inline constexpr int kExitUsage = 2;

// Options after the command word, as "--name value" pairs, and the
// positional words in order.
struct CliArgs {
    char separator = '.';
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;

    std::optional<std::string> Get(const std::string& name) const;
    bool Has(const std::string& name) const { return options.count(name) != 0; }
};

struct CliIo {
    std::ostream& out;
    std::ostream& err;
};

// Thrown by a command for a usage error (exit 2); the message is shown above
// the usage text.
struct UsageError {
    std::string message;
};

struct CliCommand {
    std::string name;
    std::string usage;                     // one or more lines, without the program name
    std::string description;               // what it writes, one or more lines
    std::string example;                   // one command line, with the program name
    std::vector<std::string> valueOptions; // options that take a value, e.g. "--diameter"
    std::vector<std::string> flagOptions;  // options without a value
    std::function<int(const CliArgs&, CliIo&)> run;
    // How many words without an option the command takes (export's FORMAT);
    // one more is a usage error.
    std::size_t positionalWords = 0;
    // Options whose value is a list of numbers separated by blanks or
    // semicolons: the decimal separator may not be one of those.
    std::vector<std::string> listOptions = {};
};

std::vector<CliCommand>& Commands();

struct CliCommandRegistrar {
    explicit CliCommandRegistrar(CliCommand command);
};

// Writes bytes exactly as given to stdout (no -o, "-o -" or "-o /dev/stdout"),
// to the open descriptor that "/dev/stderr" or "/dev/fd/N" names, or to the
// file named by -o, through a temporary file renamed over it. Returns false
// (after a message on err naming the system's reason) when the file cannot
// be written; the previous file then stays as it was.
bool WriteOutput(const CliArgs& args, const std::string& bytes, CliIo& io);
// The same for what a command wrote into a string stream. A stream that
// could not grow sets its bad bit instead of throwing: what it holds is cut
// short and must never go out as a success, so that is std::bad_alloc
// (error 7).
bool WriteOutput(const CliArgs& args, const std::ostringstream& built, CliIo& io);

enum class ReportFormat { Text, Json };

// --format text|json (text when absent); a usage error for anything else.
ReportFormat FormatOption(const CliArgs& args);

// The descriptor that -o names instead of a file: 1 for "-" and
// "/dev/stdout", 2 for "/dev/stderr", N for "/dev/fd/N", and N for any name
// that leads to this process's descriptor N once its folders and links are
// followed ("/proc/self/fd/N", "/dev/./stdout", a link to /dev/stdout);
// nullopt for a file.
std::optional<int> OutputDescriptor(const std::string& name);

// A count typed as a text: the whole number it holds, or nullopt when it
// holds no number or one with a fraction. The number is range-checked
// before it becomes an integer: one beyond the integers saturates at the
// nearest end, which every count's own limits then refuse.
std::optional<int> WholeNumberText(const std::string& text, char separator);

// The value of a required option; a usage error when it is missing.
std::string RequiredOption(const CliArgs& args, const std::string& name);

// --unit mm|in (or its older name --units): true for inches; a usage error
// for anything else, for neither, or for both naming different units.
bool InchesFromUnits(const CliArgs& args);

// Prints a refusal or failure message (plain line ends, one final line end)
// to io.err and returns the refused-input exit status.
int Refused(CliIo& io, const std::string& message);

// A message box text with its "\r\n" line breaks as plain line ends.
std::string PlainLines(std::string text);

// The text of the error box for a failure, as one line per box line.
std::string ErrorMessageText(int number, const std::string& description);

} // namespace quorvane::cli
