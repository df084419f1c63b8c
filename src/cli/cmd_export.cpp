// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli export FORMAT: the file the matching save of the window
// writes after the first Calculate of a fresh window with these texts.
#include <string>

#include "cli/CliParabola.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "export/ExportFormats.h"
#include "settings/InputValuesFile.h"

namespace quorvane::cli {
namespace {

// What a format's writer may read: the box texts as the Calculate left them,
// the results and the decimal separator.
struct ExportContext {
    const CalculateState& state;
    const ParabolaResults& results;
    char separator;
};

ExportSource SourceOf(const ExportContext& c) {
    ExportSource s;
    s.table = &c.results.table;
    s.diameterText = c.state.texts.diameter;
    s.depthText = c.state.texts.depth;
    s.focalLengthText = FormatFixed00(c.results.model.focalLength, c.separator); // lblFocalLength
    s.reportText = c.results.model.resultReport;                                 // Text1
    s.separator = c.separator;
    return s;
}

// The input values file of the window's File menu.
void WriteInputValues(const ExportContext& c, std::string& out) {
    out += FormatInputValuesFile(c.state.texts.diameter, c.state.texts.depth, c.state.texts.points);
}

template <ExportFormat F> void WriteCoordinateExport(const ExportContext& c, std::string& out) {
    AppendExport(F, SourceOf(c), out);
}

struct CliExportFormat {
    const char* name;
    void (*write)(const ExportContext&, std::string& out);
};

// One row per FORMAT word. Further file formats (the input values file,
// "inputs") are added here as one row each.
const CliExportFormat kFormats[] = {
    {"text", WriteCoordinateExport<ExportFormat::Text>},
    {"excel-text", WriteCoordinateExport<ExportFormat::ExcelText>},
    {"stream", WriteCoordinateExport<ExportFormat::Stream>},
    {"tabular", WriteCoordinateExport<ExportFormat::Tabular>},
    {"hpgl", WriteCoordinateExport<ExportFormat::Hpgl>},
    {"plt", WriteCoordinateExport<ExportFormat::Plotter>},
    {"dxf", WriteCoordinateExport<ExportFormat::Dxf>},
    {"inputs", WriteInputValues},
};

std::string FormatNames() {
    std::string names;
    for (const auto& f : kFormats)
        names += (names.empty() ? "" : ", ") + std::string(f.name);
    return names;
}

int RunExport(const CliArgs& args, CliIo& io) {
    if (args.positional.empty())
        throw UsageError{"export needs a FORMAT: " + FormatNames()};
    if (args.positional.size() > 1)
        throw UsageError{"unexpected word: " + args.positional[1]};
    const CliExportFormat* format = nullptr;
    for (const auto& f : kFormats)
        if (args.positional[0] == f.name)
            format = &f;
    if (!format)
        throw UsageError{"unknown FORMAT " + args.positional[0] + " (one of " + FormatNames() +
                         ")"};

    CalculateState state;
    ParabolaResults results;
    if (auto status = CalculateFromArgs(args, io, state, results))
        return *status;
    std::string bytes;
    try {
        format->write(ExportContext{state, results, args.separator}, bytes);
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
                               "one of text, excel-text, stream, tabular, hpgl, plt, dxf, inputs.",
                               "quorvane-cli export dxf --diameter 48 --depth 6 -o dish.dxf",
                               kParabolaOptions,
                               {},
                               RunExport,
                               1});

} // namespace
} // namespace quorvane::cli
