// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli solar: the sun's image at the focus of the calculated dish.
#include <sstream>

#include "CliPerformance.h"
#include "CliSolarTrace.h"
#include "core/NumberText.h"
#include "export/performance/PerformanceJson.h"
#include "export/performance/PerformanceText.h"

namespace quorvane::cli {
namespace {

using namespace quorvane::performance;

int RunSolar(const CliArgs& args, CliIo& io) {
    const ReportFormat format = FormatOption(args);
    const LengthUnit unit = UnitFromArgs(args);
    int status = kExitOk;
    auto dish = DishFromArgs(args, io, unit, status);
    if (!dish)
        return status;
    std::string facet = args.Get("--facet").value_or("");
    if (args.Has("--facet") && TrimBlanks(facet).empty())
        facet = "?"; // given but blank: refused as not a number
    auto solar = SolarFromTexts(*dish, facet, args.separator);
    if (!solar)
        return RefusedPerformance(io, solar.Why());
    std::ostringstream out;
    if (format == ReportFormat::Json)
        WriteSolarJson(out, *solar);
    else
        // Without --unit the figures stay plain numbers, as they always were.
        WriteSolarText(out, *solar, args.Has("--unit") ? LengthUnitSymbol(unit) : "",
                       args.separator);
    return WriteOutput(args, out, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar reg({"solar",
                               "solar --diameter T (--depth T | --fd T) [--facet W] "
                               "[--unit mm|cm|m|in] [--format text|json] [-o FILE]",
                               "The sun's image at the focus: its width at the vertex and at the\n"
                               "rim, the largest concentration, and the spot made by flat facets\n"
                               "or segments of width W.",
                               "quorvane-cli solar --diameter 1000 --fd 0.4 --facet 50",
                               {"--diameter", "--depth", "--fd", "--facet", "--unit", "--format"},
                               {},
                               RunSolar});
// solar --trace: the ray trace (cmd_solar_trace.cpp) takes over.
const SolarTraceHook traceHook("solar");

} // namespace
} // namespace quorvane::cli
