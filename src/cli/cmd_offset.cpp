// quorvane-cli offset: the offset-feed calculator's result text, or with -o
// its result file.
#include <ostream>

#include "cli/CliCommand.h"
#include "core/RuntimeError.h"
#include "feed/FeedTexts.h"
#include "feed/OffsetFeed.h"

namespace quorvane::cli {
namespace {

int RunOffset(const CliArgs& args, CliIo& io) {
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
    if (!args.Has("-o"))
        return WriteOutput(args, out.values.resultText + "\n", io) ? kExitOk : kExitRefused;
    const std::string bytes = feed::OffsetResultFileBytes(
        {texts.frequency, texts.largeAxis, texts.smallAxis, texts.depth, texts.deepestPosition,
         inches ? "in." : "mm.", out.values.resultText});
    return WriteOutput(args, bytes, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar
    reg({"offset",
         "offset --freq T --large T --small T --depth T --deepest T --units mm|in [-o FILE]",
         {"--freq", "--large", "--small", "--depth", "--deepest", "--units"},
         {},
         RunOffset});

} // namespace
} // namespace quorvane::cli
