// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli offset: the offset-feed calculator's result text, or with -o
// its result file; or its results as one JSON object.
#include <ostream>
#include <sstream>

#include "cli/CliCommand.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "export/json/FeedJson.h"
#include "feed/FeedTexts.h"
#include "feed/OffsetFeed.h"

namespace quorvane::cli {
namespace {

int RunOffset(const CliArgs& args, CliIo& io) {
    const ReportFormat format = FormatOption(args);
    feed::OffsetTexts texts;
    texts.frequency = RequiredOption(args, "--freq");
    texts.largeAxis = RequiredOption(args, "--large");
    texts.smallAxis = RequiredOption(args, "--small");
    texts.depth = RequiredOption(args, "--depth");
    texts.deepestPosition = RequiredOption(args, "--deepest");
    const bool inches = InchesFromUnits(args);

    double feedFOverD = 0;
    feed::OffsetFeedOutcome out;
    try {
        out = feed::RunOffsetFeed(texts, inches, feedFOverD, args.separator);
    } catch (const RuntimeError& e) {
        return Refused(io, ErrorMessageText(e.Number(), e.Description()));
    }
    if (out.refusal)
        return Refused(io, out.refusal->text);
    if (format == ReportFormat::Json) {
        auto number = [&](const std::string& text) {
            return *ParseNumericText(text, args.separator);
        };
        std::ostringstream json;
        feed::WriteOffsetFeedJson(json, out.values,
                                  {number(texts.largeAxis), number(texts.smallAxis),
                                   number(texts.depth), number(texts.deepestPosition)},
                                  feedFOverD);
        return WriteOutput(args, json.str(), io) ? kExitOk : kExitRefused;
    }
    if (!args.Has("-o"))
        return WriteOutput(args, out.values.resultText + "\n", io) ? kExitOk : kExitRefused;
    const std::string bytes = feed::OffsetResultFileBytes(
        {texts.frequency, texts.largeAxis, texts.smallAxis, texts.depth, texts.deepestPosition,
         inches ? "in." : "mm.", out.values.resultText});
    return WriteOutput(args, bytes, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar
    reg({"offset",
         "offset --freq T --large T --small T --depth T --deepest T --units mm|in "
         "[--format text|json] [-o FILE]",
         "The offset-feed calculator's result text for an oval dish given by its large and\n"
         "small axes, its depth and the distance of its deepest point from the bottom edge\n"
         "of the large axis, or with -o the result file its Save writes; with --format\n"
         "json its figures unrounded.",
         "quorvane-cli offset --freq 2750 --large 333 --small 222 --depth 11 --deepest 123 "
         "--units mm",
         {"--freq", "--large", "--small", "--depth", "--deepest", "--units", "--format"},
         {},
         RunOffset});

} // namespace
} // namespace quorvane::cli
