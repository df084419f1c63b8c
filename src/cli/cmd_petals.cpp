// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli petals: the petals or the one-piece pattern of the dish, as a
// report, JSON, or a drawing at true size (SVG, DXF, tiled PDF).
#include <ostream>
#include <string>

#include "CliTemplates.h"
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
    const std::string method = args.Get("--method").value_or("gore");
    const auto m = MethodFromName(method);
    if (!m)
        throw UsageError{"--method takes gore, chord, cone or flower"};
    return RunRefusing(io, [&] {
        PetalRequest request;
        request.dish = DishRequestFromArgs(args, unit);
        request.unit = unit;
        request.paper = PaperFromArgs(args, unit);
        request.method = *m;
        const auto count = WholeNumberText(countText, args.separator);
        if (!count)
            throw RefusedOption{"Please enter a whole number for --count: " + countText};
        request.count = *count; // its range is checked with the request
        request.hub = LengthFromArgs(args, "--hub", "hub radius", 0, unit);
        request.allowance = LengthFromArgs(args, "--allowance", "seam allowance", 0, unit);
        const auto petals = MakePetals(request, args.separator);
        if (!petals)
            Refuse(petals.Why());
        const PetalResults& r = *petals;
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
