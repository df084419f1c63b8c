// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli petals: the petals or the one-piece pattern of the dish, as a
// report, JSON, or a drawing at true size (SVG, DXF, tiled PDF).
#include <ostream>
#include <string>

#include "cli/CliTemplates.h"
#include "core/NumberText.h"
#include "export/templates/TemplateReports.h"

namespace quorvane::cli {
namespace {

using namespace quorvane::templates;

int RunPetals(const CliArgs& args, CliIo& io) {
    // Usage errors first, before anything is calculated.
    const LengthUnit unit = UnitFromArgs(args);
    const TemplateFormat format = FormatFromArgs(args);
    const std::string countText = RequiredOption(args, "--count");
    PetalOptions options;
    const std::string method = args.Get("--method").value_or("gore");
    auto m = MethodFromName(method);
    if (!m)
        throw UsageError{"--method takes gore, chord, cone or flower"};
    options.method = *m;
    return RunRefusing(io, [&] {
        const auto dish = DishFromArgs(args, unit);
        if (!dish)
            Refuse(dish.Why());
        const TilingOptions tiling = TilingFromArgs(args, unit);
        const auto count = WholeNumberText(countText, args.separator);
        if (!count)
            throw RefusedOption{"Please enter a whole number for --count: " + countText};
        options.count = *count; // its range is checked below
        options.hub = LengthOption(args, "--hub", "hub radius", 0, unit);
        options.allowance = LengthOption(args, "--allowance", "seam allowance", 0, unit);

        const PetalResults r = CalculatePetals(dish->dish, options, unit, tiling, args.separator);
        // A poor fit is written, not refused: the parts can still be cut.
        if (const std::string warning = PetalFitWarning(r, args.separator); !warning.empty())
            io.err << warning << "\n";
        return WriteTemplateOutput(
            args, io, format, r.drawing, r.tiling,
            [&] { return PetalReportText(r, args.separator); }, [&] { return PetalJson(r); });
    });
}

const CliCommandRegistrar reg({"petals",
                               "petals --diameter T (--depth T | --fd T) --count N "
                               "[--method gore|chord|cone|flower] [--hub R] [--allowance A] "
                               "[--unit mm|cm|m|in] [--format text|json|svg|dxf|pdf] "
                               "[--paper a4|letter] [--margin M] [--overlap V] [-o FILE]",
                               "Cutting templates for a dish built from N flat petals, or one\n"
                               "disc with wedges cut out (flower), as a report, JSON, or a\n"
                               "drawing at true size (SVG, DXF, or PDF tiled over pages).\n"
                               "Sizes are decimal, in the --unit, and never rounded.",
                               "quorvane-cli petals --diameter 1000 --fd 0.4 --count 12 "
                               "--format pdf -o petals.pdf",
                               {"--diameter", "--depth", "--fd", "--count", "--method", "--hub",
                                "--allowance", "--unit", "--format", "--paper", "--margin",
                                "--overlap"},
                               {},
                               RunPetals});

} // namespace
} // namespace quorvane::cli
