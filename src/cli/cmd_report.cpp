// quorvane-cli report: the result report as the report box shows it.
#include "cli/CliParabola.h"

namespace quorvane::cli {
namespace {

int RunReport(const CliArgs& args, CliIo& io) {
    CalculateState state;
    ParabolaResults results;
    if (auto status = CalculateFromArgs(args, io, state, results))
        return *status;
    return WriteOutput(args, results.model.resultReport, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar reg({"report",
                               "report --diameter T (--depth T | --fd T) [--segments N] [-o FILE]",
                               kParabolaOptions,
                               {},
                               RunReport});

} // namespace
} // namespace quorvane::cli
