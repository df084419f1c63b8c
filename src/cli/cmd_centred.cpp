// quorvane-cli centred: the centred-feed calculator's result text, or with
// -o its result file.
#include <ostream>

#include "cli/CliCommand.h"
#include "core/RuntimeError.h"
#include "feed/CentredFeed.h"
#include "feed/FeedTexts.h"

namespace quorvane::cli {
namespace {

int RunCentred(const CliArgs& args, CliIo& io) {
    feed::CentredTexts texts;
    texts.frequency = RequiredOption(args, "--freq");
    texts.diameter = RequiredOption(args, "--diameter");
    auto depth = args.Get("--depth");
    auto fd = args.Get("--fd");
    if (depth.has_value() == fd.has_value())
        throw UsageError{"give either --depth or --fd"};
    const InputMode mode = depth ? InputMode::DiameterDepth : InputMode::DiameterFocalRatio;
    texts.depth = depth ? *depth : *fd;
    const feed::CentredUnit unit =
        InchesFromUnits(args) ? feed::CentredUnit::Inches : feed::CentredUnit::Millimetres;

    double sharedDepth = 0, feedFOverD = 0; // as in a freshly started program
    feed::CentredFeedOutcome out;
    try {
        out = feed::RunCentredFeed(texts, mode, unit, {sharedDepth, feedFOverD}, args.separator);
    } catch (const RuntimeError& e) {
        return Refused(io, ErrorMessageText(e.Number(), e.Description()));
    }
    if (out.refusal)
        return Refused(io, out.refusal->text);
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
         "centred --freq T --diameter T (--depth T | --fd T) --units mm|in [-o FILE]",
         {"--freq", "--diameter", "--depth", "--fd", "--units"},
         {},
         RunCentred});

} // namespace
} // namespace quorvane::cli
