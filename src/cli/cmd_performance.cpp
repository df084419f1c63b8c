// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli performance: the antenna budget of the calculated dish.
#include <cmath>
#include <sstream>

#include "CliPerformance.h"
#include "beampattern/BeamPattern.h"
#include "export/performance/PerformanceJson.h"
#include "export/performance/PerformanceText.h"

namespace quorvane::cli {
namespace {

using namespace quorvane::performance;

int RunPerformance(const CliArgs& args, CliIo& io) {
    const ReportFormat format = FormatOption(args);
    const performance::LengthUnit unit = UnitFromArgs(args);
    const BudgetTexts texts = BudgetTextsFromArgs(args);
    int status = kExitOk;
    auto dish = DishFromArgs(args, io, unit, status);
    if (!dish)
        return status;
    auto budget = BudgetFromTexts(texts, *dish, args.separator);
    if (!budget)
        return RefusedPerformance(io, budget.Why());
    // The half-power beamwidth from the beam pattern.
    const double beamwidth = beampattern::BeamMetrics(*budget).beamwidth3db;
    const auto patternBeamwidth =
        std::isfinite(beamwidth) ? std::optional<double>(beamwidth) : std::nullopt;
    std::ostringstream out;
    if (format == ReportFormat::Json)
        WriteBudgetJson(out, *budget, patternBeamwidth);
    else
        WriteBudgetText(out, *budget, args.separator, patternBeamwidth);
    return WriteOutput(args, out, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar
    reg({"performance",
         "performance --diameter T (--depth T | --fd T) --freq MHz [--unit mm|cm|m|in]\n"
         "      [--feed-n N | --edge-taper DB --at-angle DEG] [--rms E] [--blockage B]\n"
         "      [--defocus DELTA] [--format text|json] [-o FILE]",
         "The antenna budget of the dish at a frequency: the feed's edge taper, spillover,\n"
         "taper and aperture efficiency, the losses of a surface error, a central blockage\n"
         "and a feed offset, the gain and beamwidth, and the feed this dish wants.",
         "quorvane-cli performance --diameter 1 --fd 0.4 --unit m --freq 2442 --feed-n 2",
         {"--diameter", "--depth", "--fd", "--freq", "--unit", "--feed-n", "--edge-taper",
          "--at-angle", "--rms", "--blockage", "--defocus", "--format"},
         {},
         RunPerformance});

} // namespace
} // namespace quorvane::cli
