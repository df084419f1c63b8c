// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli centred: the centred-feed calculator's result text, or with
// -o its result file; or its results as one JSON object.
#include <ostream>
#include <sstream>

#include "cli/CliCommand.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "export/json/FeedJson.h"
#include "feed/CentredFeed.h"
#include "feed/FeedTexts.h"

namespace quorvane::cli {
namespace {

int RunCentred(const CliArgs& args, CliIo& io) {
    const ReportFormat format = FormatOption(args);
    feed::CentredTexts texts;
    texts.frequency = RequiredOption(args, "--freq");
    texts.diameter = RequiredOption(args, "--diameter");
    auto depth = args.Get("--depth");
    auto fd = args.Get("--fd");
    if (depth.has_value() == fd.has_value())
        throw UsageError{"give either --depth or --fd"};
    const InputMode mode = depth ? InputMode::DiameterDepth : InputMode::DiameterFocalRatio;
    texts.depth = depth ? *depth : *fd;
    const LengthUnit unit = InchesFromUnits(args) ? LengthUnit::Inch : LengthUnit::Millimetre;

    double sharedDepth = 0, feedFOverD = 0; // as in a freshly started program
    feed::CentredFeedOutcome out;
    try {
        out = feed::RunCentredFeed(texts, mode, unit, {sharedDepth, feedFOverD}, args.separator);
    } catch (const RuntimeError& e) {
        return Refused(io, ErrorMessageText(e.Number(), e.Description()));
    }
    if (out.refusal)
        return Refused(io, out.refusal->message);
    if (format == ReportFormat::Json) {
        std::ostringstream json;
        feed::WriteCentredFeedJson(
            json, out.values,
            {mode, *ParseNumericText(texts.diameter, args.separator), sharedDepth, feedFOverD});
        return WriteOutput(args, json, io) ? kExitOk : kExitRefused;
    }
    if (!args.Has("-o"))
        return WriteOutput(args, out.values.resultText + "\n", io) ? kExitOk : kExitRefused;
    const std::string bytes =
        feed::CentredResultFileBytes({texts.frequency, texts.diameter, feed::CentredUnitLabel(unit),
                                      sharedDepth, feedFOverD, out.values.resultText},
                                     args.separator);
    return WriteOutput(args, bytes, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar
    reg({"centred",
         "centred --freq T --diameter T (--depth T | --fd T) (--unit | --units) mm|in "
         "[--format text|json] [-o FILE]",
         "The centred-feed calculator's result text (frequency in MHz), or with -o the\n"
         "result file its Save writes; with --format json its figures unrounded.",
         "quorvane-cli centred --freq 2450 --diameter 600 --depth 55 --unit mm",
         {"--freq", "--diameter", "--depth", "--fd", "--unit", "--units", "--format"},
         {},
         RunCentred});

} // namespace
} // namespace quorvane::cli
