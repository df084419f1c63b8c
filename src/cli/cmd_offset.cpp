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
#include "offsetdish/OffsetDishTexts.h"

namespace quorvane::cli {
namespace {

// The note of the offset-feed window, when its result places the vertex on
// the bottom edge and the geometry of the rim puts it clearly away from it,
// with the command that works the dish out as it is. Standard error only: the result text and
// file stay as they are.
void NoteUnmodelledVertex(const CliArgs& args, const feed::OffsetTexts& texts, bool inches,
                          const feed::OffsetFeedValues& values, CliIo& io) {
    if (!(values.search.h < 1)) // the result text itself places the vertex off the edge
        return;
    auto number = [&](const std::string& text) { return *ParseNumericText(text, args.separator); };
    const auto note = offsetdish::UnmodelledVertexNote(
        offsetdish::RequestFromOffsetFeed(number(texts.frequency), number(texts.largeAxis),
                                          number(texts.smallAxis), number(texts.depth),
                                          number(texts.deepestPosition), inches),
        args.separator);
    if (!note)
        return;
    io.err << *note << "\nquorvane-cli "
           << (args.separator == '.' ? ""
                                     : std::string("--decimal-separator ") + args.separator + " ")
           << "offset-dish --width " << texts.smallAxis << " --height " << texts.largeAxis
           << " --depth " << texts.depth << " --deepest " << texts.deepestPosition << " --unit "
           << (inches ? "in" : "mm") << " --freq " << texts.frequency
           << " works out its geometry.\n";
}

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
        return Refused(io, out.refusal->message);
    NoteUnmodelledVertex(args, texts, inches, out.values, io);
    if (format == ReportFormat::Json) {
        auto number = [&](const std::string& text) {
            return *ParseNumericText(text, args.separator);
        };
        std::ostringstream json;
        feed::WriteOffsetFeedJson(json, out.values,
                                  {number(texts.largeAxis), number(texts.smallAxis),
                                   number(texts.depth), number(texts.deepestPosition)},
                                  feedFOverD);
        return WriteOutput(args, json, io) ? kExitOk : kExitRefused;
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
         "offset --freq T --large T --small T --depth T --deepest T (--unit | --units) mm|in "
         "[--format text|json] [-o FILE]",
         "The offset-feed calculator's result text for an oval dish given by its large and\n"
         "small axes, its depth and the distance of its deepest point from the bottom edge\n"
         "of the large axis, or with -o the result file its Save writes; with --format\n"
         "json its figures unrounded.",
         "quorvane-cli offset --freq 2750 --large 333 --small 222 --depth 11 --deepest 123 "
         "--unit mm",
         {"--freq", "--large", "--small", "--depth", "--deepest", "--unit", "--units", "--format"},
         {},
         RunOffset});

} // namespace
} // namespace quorvane::cli
