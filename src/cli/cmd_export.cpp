// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli export FORMAT: the file the matching save of the window
// writes after the first Calculate of a fresh window with these texts. The
// FORMAT words are the export table's command-line names.
#include <string>

#include "cli/CliParabola.h"
#include "core/RuntimeError.h"
#include "export/ExportFormats.h"

namespace quorvane::cli {
namespace {

std::string FormatNames() {
    std::string names;
    for (const ExportRow& row : ExportTable())
        names += (names.empty() ? "" : ", ") + std::string(row.commandName);
    return names;
}

int RunExport(const CliArgs& args, CliIo& io) {
    if (args.positional.empty())
        throw UsageError{"export needs a FORMAT: " + FormatNames()};
    if (args.positional.size() > 1)
        throw UsageError{"unexpected word: " + args.positional[1]};
    const ExportRow* row = ExportRowNamed(args.positional[0]);
    if (!row)
        throw UsageError{"unknown FORMAT " + args.positional[0] + " (one of " + FormatNames() +
                         ")"};

    CalculateState state;
    ParabolaResults results;
    if (auto status = CalculateFromArgs(args, io, state, results))
        return *status;
    std::string bytes;
    try {
        row->write(ExportSourceOf(results, state.texts, args.separator), bytes);
    } catch (const RuntimeError& e) {
        io.err << ErrorMessageText(e.Number(), e.Description());
        return kExitRefused;
    }
    return WriteOutput(args, bytes, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar reg({"export",
                               "export FORMAT --diameter T (--depth T | --fd T) [--segments N] "
                               "[-o FILE]",
                               "The file the matching save of the main window writes. FORMAT is\n"
                               "one of " +
                                   FormatNames() + ".",
                               "quorvane-cli export dxf --diameter 48 --depth 6 -o dish.dxf",
                               kParabolaOptions,
                               {},
                               RunExport,
                               1});

} // namespace
} // namespace quorvane::cli
