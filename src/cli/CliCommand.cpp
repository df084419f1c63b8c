// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliCommand.h"

#include <ostream>

#include "cli/CommandLine.h"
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

bool WriteOutput(const CliArgs& args, const std::string& bytes, CliIo& io) {
    auto file = args.Get("-o");
    if (!file || *file == "-") {
        // main() checks that standard output took every byte.
        io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        io.out.flush();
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

std::string RequiredOption(const CliArgs& args, const std::string& name) {
    auto v = args.Get(name);
    if (!v)
        throw UsageError{name + " is required"};
    return *v;
}

bool InchesFromUnits(const CliArgs& args) {
    const std::string units = RequiredOption(args, "--units");
    if (units != "mm" && units != "in")
        throw UsageError{"--units takes mm or in"};
    return units == "in";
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
