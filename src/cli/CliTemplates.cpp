// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliTemplates.h"

#include <new>
#include <sstream>

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "export/templates/DxfTemplateWriter.h"
#include "export/templates/SvgTemplateWriter.h"
#include "export/templates/TiledPdfWriter.h"
#include "templates/RibPattern.h"

namespace quorvane::cli {

using namespace quorvane::templates;

LengthUnit UnitFromArgs(const CliArgs& args) {
    const std::string text = args.Get("--unit").value_or("mm");
    if (auto unit = LengthUnitFromSymbol(text))
        return *unit;
    throw UsageError{"--unit takes mm, cm, m or in"};
}

TemplateFormat FormatFromArgs(const CliArgs& args) {
    const std::string text = args.Get("--format").value_or("text");
    const std::pair<const char*, TemplateFormat> formats[] = {{"text", TemplateFormat::Text},
                                                              {"json", TemplateFormat::Json},
                                                              {"svg", TemplateFormat::Svg},
                                                              {"dxf", TemplateFormat::Dxf},
                                                              {"pdf", TemplateFormat::Pdf}};
    for (const auto& [name, format] : formats)
        if (text == name)
            return format;
    throw UsageError{"--format takes text, json, svg, dxf or pdf"};
}

void Refuse(const Refusal& refusal) {
    throw RefusedOption{refusal.message};
}

namespace {

// The number of an option's text, or the refusal naming `what`.
double NumberOf(const CliArgs& args, const std::string& text, const std::string& field,
                const std::string& what) {
    auto value = ParseNumericText(text, args.separator);
    if (!value)
        Refuse(NotANumber(field, what));
    return *value;
}

std::string FieldName(const std::string& option) {
    return option.substr(option.find_first_not_of('-'));
}

} // namespace

DishRequest DishRequestFromArgs(const CliArgs& args, LengthUnit unit) {
    auto diameter = args.Get("--diameter");
    auto depth = args.Get("--depth");
    auto fd = args.Get("--fd");
    if (!diameter)
        throw UsageError{"--diameter is required"};
    if (depth.has_value() == fd.has_value())
        throw UsageError{"give either --depth or --fd"};
    DishRequest request;
    request.diameter = {NumberOf(args, *diameter, "diameter", "diameter"), unit};
    if (depth) {
        request.mode = InputMode::DiameterDepth;
        request.depth = {NumberOf(args, *depth, "depth", "depth"), unit};
    } else {
        request.mode = InputMode::DiameterFocalRatio;
        request.focalRatio = NumberOf(args, *fd, "fd", "f/D");
    }
    return request;
}

Outcome<CheckedDish> DishFromArgs(const CliArgs& args, LengthUnit unit) {
    return CheckDishRequest(DishRequestFromArgs(args, unit), args.separator);
}

double SegmentsFromArgs(const CliArgs& args) {
    const auto text = args.Get("--segments");
    return text ? NumberOf(args, *text, "segments", "number of segments") : 16;
}

Length LengthFromArgs(const CliArgs& args, const std::string& name, const std::string& what,
                      double fallback, LengthUnit unit) {
    auto text = args.Get(name);
    return {text ? NumberOf(args, *text, FieldName(name), what) : fallback, unit};
}

std::vector<Length> LengthListFromArgs(const CliArgs& args, const std::string& name,
                                       const std::string& what, LengthUnit unit) {
    std::vector<Length> values;
    if (auto text = args.Get(name))
        for (const std::string& word : templates::ListWords(*text))
            values.push_back({NumberOf(args, word, FieldName(name), what), unit});
    return values;
}

PaperRequest PaperFromArgs(const CliArgs& args, LengthUnit unit) {
    PaperRequest p;
    const std::string paper = args.Get("--paper").value_or("a4");
    auto named = PaperFromName(paper);
    if (!named)
        throw UsageError{"--paper takes a4 or letter"};
    p.paper = *named;
    const double mm = MillimetresPer(unit);
    p.margin = LengthFromArgs(args, "--margin", "margin", 10 / mm, unit);
    p.overlap = LengthFromArgs(args, "--overlap", "overlap", 10 / mm, unit);
    return p;
}

int WriteTemplateOutput(const CliArgs& args, CliIo& io, TemplateFormat format,
                        const TemplateDrawing& drawing, const PageTiling& tiling,
                        const std::function<std::string()>& text,
                        const std::function<std::string()>& json) {
    std::ostringstream bytes;
    switch (format) {
    case TemplateFormat::Text:
        bytes << text();
        break;
    case TemplateFormat::Json:
        bytes << json();
        break;
    case TemplateFormat::Svg:
        WriteTemplateSvg(bytes, drawing);
        break;
    case TemplateFormat::Dxf:
        WriteTemplateDxf(bytes, drawing);
        break;
    case TemplateFormat::Pdf:
        if (auto pdf = WriteTiledPdf(bytes, drawing, tiling); pdf.Refused())
            return Refused(io, pdf.Why().message);
        break;
    }
    return WriteOutput(args, bytes, io) ? kExitOk : kExitRefused;
}

int RunRefusing(CliIo& io, const std::function<int()>& body) {
    try {
        return body();
    } catch (const RefusedOption& e) {
        return Refused(io, e.message);
    } catch (const RuntimeError& e) {
        return Refused(io, ErrorMessageText(e.Number(), e.Description()));
    }
}

} // namespace quorvane::cli
