// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli offset-dish: the geometry of an offset dish from its width,
// height and depth, the check of its deepest point, and with a frequency the
// gain at a feed and the best feed.
#include <sstream>

#include "CliTemplates.h"
#include "cli/CliCommand.h"
#include "core/NumberText.h"
#include "export/offsetdish/OffsetDishWriters.h"
#include "offsetdish/OffsetDish.h"

namespace quorvane::cli {
namespace {

using namespace quorvane::offsetdish;

struct RefusedNumber {
    std::string message;
};

double Number(const CliArgs& args, const std::string& name, const std::string& text) {
    auto value = ParseNumericText(text, args.separator);
    if (!value)
        throw RefusedNumber{"Please enter a number for " + name + ": " + text};
    return *value;
}

std::optional<double> OptionalNumber(const CliArgs& args, const std::string& name) {
    if (auto text = args.Get(name))
        return Number(args, name, *text);
    return std::nullopt;
}

// The feed options of `performance`: --feed-n N, or --edge-taper DB with
// --at-angle DEG; the best feed when neither is given.
void FeedFromArgs(const CliArgs& args, OffsetDishRequest& request) {
    const bool byN = args.Has("--feed-n");
    const bool byTaper = args.Has("--edge-taper") || args.Has("--at-angle");
    if (byN && byTaper)
        throw UsageError{"give either --feed-n or --edge-taper with --at-angle"};
    if ((byN || byTaper) && !args.Has("--freq"))
        throw UsageError{"the feed options need --freq"};
    if (byTaper) {
        request.feed = performance::FeedChoice::TaperAtAngle;
        request.feedTaperDb = Number(args, "--edge-taper", RequiredOption(args, "--edge-taper"));
        request.feedTaperAngle = Number(args, "--at-angle", RequiredOption(args, "--at-angle"));
    } else if (byN) {
        request.feed = performance::FeedChoice::Exponent;
        request.feedExponent = Number(args, "--feed-n", *args.Get("--feed-n"));
    }
}

int RunOffsetDish(const CliArgs& args, CliIo& io) {
    const ReportFormat format = FormatOption(args);
    const LengthUnit unit = UnitFromArgs(args);
    const std::string width = RequiredOption(args, "--width");
    const std::string height = RequiredOption(args, "--height");
    const std::string depth = RequiredOption(args, "--depth");
    OffsetDishRequest request;
    request.unit = unit;
    try {
        FeedFromArgs(args, request);
        request.width = {Number(args, "--width", width), unit};
        request.height = {Number(args, "--height", height), unit};
        request.depth = {Number(args, "--depth", depth), unit};
        if (auto deepest = OptionalNumber(args, "--deepest"))
            request.deepest = Length{*deepest, unit};
        request.frequencyMhz = OptionalNumber(args, "--freq");
    } catch (const RefusedNumber& refused) {
        return Refused(io, refused.message);
    }
    const auto result = CalculateOffsetDish(request, args.separator);
    if (!result)
        return Refused(io, result.Why().message);
    std::ostringstream out;
    if (format == ReportFormat::Json)
        WriteOffsetDishJson(out, *result);
    else
        WriteOffsetDishText(out, *result, args.separator);
    return WriteOutput(args, out, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar reg(
    {"offset-dish",
     "offset-dish --width T --height T --depth T [--deepest T] [--unit mm|cm|m|in]\n"
     "      [--freq MHz [--feed-n N | --edge-taper DB --at-angle DEG]] [--format text|json]\n"
     "      [-o FILE]",
     "The geometry of an offset dish from the width (small axis) and height (large axis)\n"
     "of its rim and its depth at the deepest point below a straightedge along the large\n"
     "axis: focal length, clearance between the axis and the bottom edge, the parent\n"
     "paraboloid, the focus's distances and angles to the edges, the feed aim at the\n"
     "dish's centre and on the rim cone's bisector, the equivalent f/D and the mounting\n"
     "tilt. --deepest checks where the deepest point was measured; --freq adds the gain\n"
     "at the feed given (the best feed by default) and the best feed.",
     "quorvane-cli offset-dish --width 1200 --height 1500 --depth 90 --deepest 682.5 --freq 10000",
     {"--width", "--height", "--depth", "--deepest", "--unit", "--freq", "--feed-n", "--edge-taper",
      "--at-angle", "--format"},
     {},
     RunOffsetDish});

} // namespace
} // namespace quorvane::cli
