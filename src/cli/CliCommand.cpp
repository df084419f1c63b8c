// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliCommand.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <ostream>
#include <unistd.h>

#include "cli/CommandLine.h"
#include "core/NumberText.h"
#include "settings/SafeSave.h"

namespace quorvane::cli {

std::optional<std::string> CliArgs::Get(const std::string& name) const {
    auto it = options.find(name);
    if (it == options.end())
        return std::nullopt;
    return it->second;
}

std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

CliCommandRegistrar::CliCommandRegistrar(CliCommand command) {
    Commands().push_back(std::move(command));
}

std::optional<int> OutputDescriptor(const std::string& name) {
    if (name == "-" || name == "/dev/stdout")
        return STDOUT_FILENO;
    if (name == "/dev/stderr")
        return STDERR_FILENO;
    static const std::string kFd = "/dev/fd/";
    if (name.size() <= kFd.size() || name.size() > kFd.size() + 9 ||
        name.compare(0, kFd.size(), kFd) != 0)
        return std::nullopt;
    int fd = 0;
    for (size_t i = kFd.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
        fd = fd * 10 + (name[i] - '0');
    }
    return fd;
}

namespace {

// Every byte to an open descriptor; the system's error otherwise.
int WriteDescriptor(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

} // namespace

bool WriteOutput(const CliArgs& args, const std::string& bytes, CliIo& io) {
    auto file = args.Get("-o");
    const std::optional<int> fd = file ? OutputDescriptor(*file) : STDOUT_FILENO;
    if (fd == STDOUT_FILENO) {
        // main() checks that standard output took every byte.
        io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        io.out.flush();
        return true;
    }
    if (fd) {
        // A descriptor is written in place: renaming over what stands behind
        // /dev/fd/N would replace a log file or break a pipe.
        io.err.flush();
        if (const int why = WriteDescriptor(*fd, bytes)) {
            io.err << "quorvane-cli: cannot write " << EscapedName(*file) << ": "
                   << std::strerror(why) << "\n";
            return false;
        }
        return true;
    }
    if (const auto failure = TrySaveFile(*file, bytes)) {
        io.err << "quorvane-cli: cannot write " << EscapedName(*file) << ": "
               << SaveFailureReason(*failure) << "\n";
        return false;
    }
    return true;
}

ReportFormat FormatOption(const CliArgs& args) {
    const std::string format = args.Get("--format").value_or("text");
    if (format == "text")
        return ReportFormat::Text;
    if (format == "json")
        return ReportFormat::Json;
    throw UsageError{"--format takes text or json"};
}

std::optional<int> WholeNumberText(const std::string& text, char separator) {
    const auto value = ParseNumericText(text, separator);
    if (!value || !std::isfinite(*value) || *value != std::trunc(*value))
        return std::nullopt;
    if (*value < static_cast<double>(INT_MIN))
        return INT_MIN;
    if (*value > static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(*value);
}

std::string RequiredOption(const CliArgs& args, const std::string& name) {
    auto v = args.Get(name);
    if (!v)
        throw UsageError{name + " is required"};
    return *v;
}

bool InchesFromUnits(const CliArgs& args) {
    const auto unit = args.Get("--unit");
    const auto units = args.Get("--units");
    if (unit && units && *unit != *units)
        throw UsageError{"--unit and --units name different units"};
    if (!unit && !units)
        throw UsageError{"--unit is required"};
    const std::string& value = unit ? *unit : *units;
    if (value != "mm" && value != "in")
        throw UsageError{std::string(unit ? "--unit" : "--units") + " takes mm or in"};
    return value == "in";
}

int Refused(CliIo& io, const std::string& message) {
    std::string text = PlainLines(message);
    if (text.empty() || text.back() != '\n')
        text += '\n';
    io.err << text;
    return kExitRefused;
}

std::string PlainLines(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

std::string ErrorMessageText(int number, const std::string& description) {
    return "There was an Error\n\nThe Error was: Error Number " + std::to_string(number) + " : " +
           description + "\n";
}

} // namespace quorvane::cli
