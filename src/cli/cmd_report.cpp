// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli report: the result report as the report box shows it, or the
// same results as one JSON object.
#include <sstream>

#include "CliParabola.h"
#include "export/json/ParabolaJson.h"

namespace quorvane::cli {
namespace {

int RunReport(const CliArgs& args, CliIo& io) {
    const ReportFormat format = FormatOption(args);
    CalculateState state;
    ParabolaResults results;
    if (auto status = CalculateFromArgs(args, io, state, results))
        return *status;
    if (format == ReportFormat::Text)
        return WriteOutput(args, results.model.resultReport, io) ? kExitOk : kExitRefused;
    std::ostringstream json;
    WriteParabolaJson(json, results, state.mode);
    return WriteOutput(args, json, io) ? kExitOk : kExitRefused;
}

std::vector<std::string> ReportOptions() {
    std::vector<std::string> options = kParabolaOptions;
    options.push_back("--format");
    return options;
}

const CliCommandRegistrar
    reg({"report",
         "report --diameter T (--depth T | --fd T) [--segments N] [--format text|json] [-o FILE]",
         "The result report as the main window's report box shows it. With --format json:\n"
         "the inputs as understood, every figure unrounded, the points as [x, y] pairs.",
         "quorvane-cli report --diameter 100 --depth 10 --segments 16",
         ReportOptions(),
         {},
         RunReport});

} // namespace
} // namespace quorvane::cli
