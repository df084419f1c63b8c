// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli horn: a circular-waveguide feed horn for a frequency.
#include <sstream>

#include "CliPerformance.h"
#include "core/NumberText.h"
#include "export/performance/PerformanceJson.h"
#include "export/performance/PerformanceText.h"

namespace quorvane::cli {
namespace {

using namespace quorvane::performance;

int RunHorn(const CliArgs& args, CliIo& io) {
    const ReportFormat format = FormatOption(args);
    HornTexts texts;
    texts.unit = UnitFromArgs(args);
    texts.frequency = RequiredOption(args, "--freq");
    texts.canDiameter = args.Get("--can-diameter").value_or("");
    if (args.Has("--can-diameter") && TrimBlanks(texts.canDiameter).empty())
        texts.canDiameter = "?"; // given but blank: refused as not a number
    auto horn = HornFromTexts(texts, args.separator);
    if (!horn)
        return RefusedPerformance(io, horn.Why());
    std::ostringstream out;
    if (format == ReportFormat::Json)
        WriteHornJson(out, *horn);
    else
        WriteHornText(out, *horn, args.separator);
    return WriteOutput(args, out, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar reg({"horn",
                               "horn --freq MHz [--can-diameter DC] [--unit mm|cm|m|in] "
                               "[--format text|json] [-o FILE]",
                               "A feed horn made from a can (a circular waveguide): the usable\n"
                               "diameters for the frequency and, for a can of diameter DC, its\n"
                               "cut-off frequencies, guide wavelength, probe distance and least\n"
                               "length.",
                               "quorvane-cli horn --freq 2442 --can-diameter 90 --unit mm",
                               {"--freq", "--can-diameter", "--unit", "--format"},
                               {},
                               RunHorn});

} // namespace
} // namespace quorvane::cli
