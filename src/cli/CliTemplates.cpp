// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliTemplates.h"

#include <sstream>

#include "core/NumberText.h"
#include "export/templates/DxfTemplateWriter.h"
#include "export/templates/SvgTemplateWriter.h"
#include "export/templates/TiledPdfWriter.h"
#include "templates/RibPattern.h"
#include "templates/TemplateError.h"

namespace quorvane::cli {

using namespace quorvane::templates;

LengthUnit UnitFromArgs(const CliArgs& args) {
    const std::string text = args.Get("--unit").value_or("mm");
    if (auto unit = UnitFromSymbol(text))
        return *unit;
    throw UsageError{"--unit takes mm, cm or in"};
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

double NumberOption(const CliArgs& args, const std::string& name, double fallback) {
    auto text = args.Get(name);
    if (!text)
        return fallback;
    auto value = ParseNumericText(*text, args.separator);
    if (!value)
        throw RefusedOption{"Please enter a number for " + name + ": " + *text};
    return *value;
}

std::vector<double> NumberListOption(const CliArgs& args, const std::string& name) {
    std::vector<double> values;
    auto text = args.Get(name);
    if (!text)
        return values;
    for (const std::string& word : templates::ListWords(*text)) {
        auto value = ParseNumericText(word, args.separator);
        if (!value) {
            std::string message = "Please enter numbers for ";
            message += name;
            message += ": ";
            message += word;
            throw RefusedOption{message};
        }
        values.push_back(*value);
    }
    return values;
}

TilingOptions TilingFromArgs(const CliArgs& args, LengthUnit unit) {
    TilingOptions t;
    const std::string paper = args.Get("--paper").value_or("a4");
    auto p = PaperFromName(paper);
    if (!p)
        throw UsageError{"--paper takes a4 or letter"};
    t.paper = *p;
    const double mm = MillimetresPerUnit(unit);
    t.margin = NumberOption(args, "--margin", 10 / mm) * mm;
    t.overlap = NumberOption(args, "--overlap", 10 / mm) * mm;
    return t;
}

Dish DishOf(const ParabolaResults& results) {
    return MakeDish(results.model.diameter, results.model.focalLength);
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
    return WriteOutput(args, bytes.str(), io) ? kExitOk : kExitRefused;
}

int RunRefusing(CliIo& io, const std::function<int()>& body) {
    try {
        return body();
    } catch (const RefusedOption& e) {
        return Refused(io, e.message);
    } catch (const TemplateError& e) {
        return Refused(io, e.what());
    }
}

} // namespace quorvane::cli
