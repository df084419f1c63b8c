// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli ribs: the rib of the dish, its top edge offset by the skin's
// thickness and ticked at the segment end points, as a report, JSON, or a
// drawing at true size (SVG, DXF, tiled PDF).
#include "CliTemplates.h"
#include "export/templates/TemplateReports.h"

namespace quorvane::cli {
namespace {

using namespace quorvane::templates;

int RunRibs(const CliArgs& args, CliIo& io) {
    const LengthUnit unit = UnitFromArgs(args);
    const TemplateFormat format = FormatFromArgs(args);
    return RunRefusing(io, [&] {
        RibRequest request;
        request.dish = DishRequestFromArgs(args, unit);
        request.unit = unit;
        request.segments = SegmentsFromArgs(args);
        request.paper = PaperFromArgs(args, unit);
        request.thickness =
            LengthFromArgs(args, "--thickness", "skin thickness", 3 / MillimetresPer(unit), unit);
        request.kerf = LengthFromArgs(args, "--kerf", "kerf", 0, unit);
        if (args.Has("--base"))
            request.base = LengthFromArgs(args, "--base", "base height", 0, unit);
        request.hub = LengthFromArgs(args, "--hub", "hub radius", 0, unit);
        request.rings = LengthListFromArgs(args, "--rings", "ring radii", unit);
        const auto rib = MakeRib(request, args.separator);
        if (!rib)
            Refuse(rib.Why());
        const RibResults& r = *rib;
        return WriteTemplateOutput(
            args, io, format, r.drawing, r.tiling, [&] { return RibReportText(r, args.separator); },
            [&] { return RibJson(r); });
    });
}

const CliCommandRegistrar
    reg({"ribs",
         "ribs --diameter T (--depth T | --fd T) [--segments N] "
         "[--thickness T] [--kerf K] [--base B] [--hub R] [--rings \"R ...\"] "
         "[--unit mm|cm|m|in] [--format text|json|svg|dxf|pdf] "
         "[--paper a4|letter] [--margin M] [--overlap V] [-o FILE]",
         "The template of one rib: the dish's profile offset by the skin thickness, ticked\n"
         "at the segment end points, slotted for rings, closed by a base line, as a report,\n"
         "JSON, or a drawing at true size (SVG, DXF, or PDF tiled over pages).",
         "quorvane-cli ribs --diameter 1000 --fd 0.4 --thickness 3 --format svg -o rib.svg",
         {"--diameter", "--depth", "--fd", "--segments", "--thickness", "--kerf", "--base", "--hub",
          "--rings", "--unit", "--format", "--paper", "--margin", "--overlap"},
         {},
         RunRibs,
         0,
         {"--rings"}});

} // namespace
} // namespace quorvane::cli
