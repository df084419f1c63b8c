// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/templates/TemplateChoices.h"

#include <cmath>

#include "core/NumberText.h"
#include "templates/RibPattern.h"
#include "templates/TemplateRequest.h"

namespace quorvane {

using namespace templates;

namespace {

// A refusal of the window's request, carried out of the calculation.
struct Refused {
    Refusal refusal;
};

double Number(const std::string& text, const char* field, const char* name, char separator) {
    const auto value = ParseNumericText(text, separator);
    if (!value)
        throw Refused{NotANumber(field, name)};
    return *value;
}

// A length of the window: its number in the window's unit.
Length LengthOf(const std::string& text, const char* field, const char* name, LengthUnit unit,
                char separator) {
    return {Number(text, field, name, separator), unit};
}

DishRequest DishOf(const TemplateChoices& c, char separator) {
    DishRequest request;
    request.mode = c.mode;
    request.diameter = {Number(c.diameter, "diameter", "diameter", separator), c.unit};
    if (c.mode == InputMode::DiameterDepth)
        request.depth = {Number(c.second, "depth", "depth", separator), c.unit};
    else
        request.focalRatio = Number(c.second, "fd", "f/D", separator);
    return request;
}

PaperRequest PaperOf(const TemplateChoices& c, char separator) {
    PaperRequest p;
    p.paper = c.paper;
    p.margin = LengthOf(c.margin, "margin", "margin", c.unit, separator);
    p.overlap = LengthOf(c.overlap, "overlap", "overlap", c.unit, separator);
    return p;
}

class FigureList {
public:
    FigureList(std::vector<KeyFigure>& out, LengthUnit unit, char separator)
        : out_(out), unit_(unit), sep_(separator) {}

    void Length(const char* name, double value) {
        out_.push_back({name, LengthNumberText(value, unit_, sep_) + " " + UnitSymbol(unit_)});
    }
    void Text(const char* name, std::string value) { out_.push_back({name, std::move(value)}); }
    void Deviation(const std::optional<templates::Deviation>& d, const char* without) {
        if (d) {
            Length("Peak deviation", d->peak);
            Length("RMS deviation", d->rms);
        } else {
            Text("Peak deviation", without);
            Text("RMS deviation", without);
        }
    }
    void Pages(const PageTiling& t, const TiledPdfLayout& printout) {
        const std::string paper = t.options.paper == Paper::Letter ? "Letter" : "A4";
        Text("Pages", std::to_string(printout.pages) + " " + paper + " pages (" +
                          std::to_string(t.across) + " across, " + std::to_string(t.down) +
                          " down, and the calibration square)");
    }

private:
    std::vector<KeyFigure>& out_;
    LengthUnit unit_;
    char sep_;
};

void CalculatePetalPart(TemplateOutcome& out, const TemplateChoices& c, char separator) {
    PetalRequest request;
    request.dish = DishOf(c, separator);
    request.unit = c.unit;
    request.paper = PaperOf(c, separator);
    request.method = c.part == TemplatePart::OnePiece ? PetalMethod::Flower : c.method;
    request.count = c.count;
    request.hub = LengthOf(c.hub, "hub", "hub radius", c.unit, separator);
    if (c.part != TemplatePart::OnePiece)
        request.allowance = LengthOf(c.allowance, "allowance", "seam allowance", c.unit, separator);
    auto petals = MakePetals(request, separator);
    if (!petals)
        throw Refused{petals.Why()};
    out.petals = std::move(petals.Result());
    out.printout = LayOutTiledPages(out.petals->drawing, out.petals->tiling);
    if (auto why = CheckPrintedPages(out.petals->tiling))
        out.printRefusal = why->message;

    const PetalResults& r = *out.petals;
    FigureList f(out.figures, c.unit, separator);
    if (r.flower) {
        f.Length("Pattern radius", r.flower->radius);
        f.Length("Widest width", r.widestWidth);
        f.Text("Rim circle kept", FormatFixed00(100 * *r.rimFractionKept, separator) + " %");
        f.Length("Seam length", r.seamLength);
        f.Length("Meridian length", r.meridianLength);
        f.Deviation(r.deviation, "n/a (curved pattern)");
    } else {
        f.Length("Petal length", r.length);
        f.Length("Seam length", r.seamLength);
        f.Length("Meridian length", r.meridianLength);
        f.Length("Widest width", r.widestWidth);
        f.Length("Rim half-width", r.rimHalfWidth);
        f.Deviation(r.deviation, "n/a (curved petals)");
    }
    f.Pages(r.tiling, out.printout);
    out.warning = PetalFitWarning(r, separator);
}

void CalculateRibPart(TemplateOutcome& out, const TemplateChoices& c, char separator) {
    RibRequest request;
    request.dish = DishOf(c, separator);
    request.unit = c.unit;
    request.paper = PaperOf(c, separator);
    request.thickness = LengthOf(c.thickness, "thickness", "skin thickness", c.unit, separator);
    request.kerf = LengthOf(c.kerf, "kerf", "kerf", c.unit, separator);
    if (!c.base.empty())
        request.base = LengthOf(c.base, "base", "base height", c.unit, separator);
    request.hub = LengthOf(c.hub, "hub", "hub radius", c.unit, separator);
    for (const std::string& word : ListWords(c.rings))
        request.rings.push_back(LengthOf(word, "rings", "ring radii", c.unit, separator));
    request.segments = c.segments;
    auto rib = MakeRib(request, separator);
    if (!rib)
        throw Refused{rib.Why()};
    out.rib = std::move(rib.Result());
    out.printout = LayOutTiledPages(out.rib->drawing, out.rib->tiling);
    if (auto why = CheckPrintedPages(out.rib->tiling))
        out.printRefusal = why->message;

    const RibResults& r = *out.rib;
    FigureList f(out.figures, c.unit, separator);
    f.Length("Rib length", r.rib.length);
    f.Length("Rib height", r.rib.height);
    f.Length("Base height", r.rib.base);
    f.Text("Segments", std::to_string(r.segments));
    f.Deviation(r.segmentDeviation, "");
    f.Pages(r.tiling, out.printout);
}

} // namespace

const TemplateDrawing& TemplateOutcome::Drawing() const {
    return petals ? petals->drawing : rib->drawing;
}

const PageTiling& TemplateOutcome::Tiling() const {
    return petals ? petals->tiling : rib->tiling;
}

TemplateOutcome CalculateTemplate(const TemplateChoices& c, char separator) {
    TemplateOutcome out;
    try {
        if (c.part == TemplatePart::Rib)
            CalculateRibPart(out, c, separator);
        else
            CalculatePetalPart(out, c, separator);
    } catch (const Refused& r) {
        out = TemplateOutcome{};
        out.refusal = r.refusal.message;
        out.refusalField = r.refusal.field;
    }
    return out;
}

} // namespace quorvane
