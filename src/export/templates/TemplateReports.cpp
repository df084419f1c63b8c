// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/templates/TemplateReports.h"

#include <nlohmann/json.hpp>

#include "core/NumberText.h"

namespace quorvane::templates {

namespace {

constexpr int kNameWidth = 22;
constexpr int kColumnWidth = 12;

std::string Padded(const std::string& text, size_t width, bool right) {
    if (text.size() >= width)
        return text;
    const std::string pad(width - text.size(), ' ');
    return right ? pad + text : text + pad;
}

class ReportLines {
public:
    ReportLines(char separator, LengthUnit unit) : sep_(separator), unit_(unit) {}

    void Line(const std::string& text = {}) { text_ += text + "\r\n"; }
    void Figure(const std::string& name, const std::string& value, const std::string& unit = {}) {
        Line(Padded(name, kNameWidth, false) + Padded(value, kColumnWidth, true) +
             (unit.empty() ? "" : " " + unit));
    }
    void Length(const std::string& name, double value) {
        Figure(name, LengthNumberText(value, unit_, sep_), UnitSymbol(unit_));
    }
    void Row(std::initializer_list<double> values) {
        std::string line;
        for (double v : values)
            line += Padded(LengthNumberText(v, unit_, sep_), kColumnWidth, true);
        Line(line);
    }
    void Heads(std::initializer_list<const char*> names) {
        std::string line;
        for (const char* n : names)
            line += Padded(n, kColumnWidth, true);
        Line(line);
    }
    void Pages(const PageTiling& t) {
        const double mm = MillimetresPerUnit(unit_);
        Figure("Pages (" + std::string(t.options.paper == Paper::Letter ? "Letter" : "A4") + ")",
               std::to_string(t.across) + " x " + std::to_string(t.down),
               "(across x down; margin " + LengthNumberText(t.options.margin / mm, unit_, sep_) +
                   ", overlap " + LengthNumberText(t.options.overlap / mm, unit_, sep_) + " " +
                   UnitSymbol(unit_) + ")");
    }
    void Dish(const templates::Dish& d) {
        Length("Diameter", d.diameter);
        Length("Depth", d.Depth());
        Length("Focal length", d.focalLength);
    }
    std::string Text() const { return text_; }
    char Separator() const { return sep_; }

private:
    char sep_;
    LengthUnit unit_;
    std::string text_;
};

nlohmann::ordered_json DishJson(const Dish& d, LengthUnit unit) {
    nlohmann::ordered_json j;
    j["unit"] = UnitSymbol(unit);
    j["diameter"] = d.diameter;
    j["depth"] = d.Depth();
    j["focal_length"] = d.focalLength;
    return j;
}

void PagesJson(nlohmann::ordered_json& j, const PageTiling& t, LengthUnit unit) {
    const double mm = MillimetresPerUnit(unit);
    j["paper"] = PaperName(t.options.paper);
    j["margin"] = t.options.margin / mm;
    j["overlap"] = t.options.overlap / mm;
    j["pages_across"] = t.across;
    j["pages_down"] = t.down;
}

} // namespace

std::string PetalReportText(const PetalResults& r, char separator) {
    ReportLines out(separator, r.unit);
    const bool flower = r.options.method == PetalMethod::Flower;
    out.Line(flower ? "Build templates: one-piece pattern"
                    : "Build templates: " + std::string(MethodName(r.options.method)) + " petals");
    out.Dish(r.dish);
    out.Figure(flower ? "Wedges" : "Petals", std::to_string(r.options.count));
    out.Length("Hub radius", r.options.hub);
    if (flower) {
        out.Length("Pattern radius", r.flower->radius);
        out.Figure("Rim circle kept", FormatFixed00(100 * *r.rimFractionKept, separator), "%");
    } else {
        out.Length("Seam allowance", r.options.allowance);
        out.Length("Petal length", r.length);
    }
    out.Length("Seam length", r.seamLength);
    out.Length("Meridian length", r.meridianLength);
    out.Length("Rim half-width", r.rimHalfWidth);
    out.Length("Widest width", r.widestWidth);
    if (r.deviation) {
        out.Length("Peak deviation", r.deviation->peak);
        out.Length("RMS deviation", r.deviation->rms);
    }
    out.Pages(r.tiling);
    out.Line();
    out.Line(flower                                   ? "Stations (half-widths along the circles)"
             : r.options.method == PetalMethod::Chord ? "Stations"
                                                      : "Stations (half-widths along the arcs)");
    out.Heads({"r", "s", "half-width"});
    for (const PetalStation& st : r.stations)
        out.Row({st.r, st.s, st.halfWidth});
    return out.Text();
}

std::string RibReportText(const RibResults& r, char separator) {
    ReportLines out(separator, r.unit);
    const RibPattern& rib = r.rib;
    out.Line("Build templates: rib");
    out.Dish(r.dish);
    out.Length("Hub radius", rib.options.hub);
    out.Length("Skin thickness", rib.options.thickness);
    out.Length("Kerf", rib.options.kerf);
    out.Length("Base height", rib.base);
    out.Length("Rib length", rib.length);
    out.Length("Rib height", rib.height);
    for (const RibSlot& s : rib.ringSlots)
        out.Length("Ring slot at", s.radius);
    out.Figure("Segments", std::to_string(r.segments));
    out.Length("Peak deviation", r.segmentDeviation.peak);
    out.Length("RMS deviation", r.segmentDeviation.rms);
    out.Pages(r.tiling);
    out.Line();
    out.Line("Ticks on the top edge");
    out.Heads({"r", "x", "y"});
    for (const RibTick& t : rib.ticks)
        out.Row({t.r, t.at.x, t.at.y});
    return out.Text();
}

std::string PetalJson(const PetalResults& r) {
    nlohmann::ordered_json j = DishJson(r.dish, r.unit);
    j["method"] = MethodName(r.options.method);
    j["count"] = r.options.count;
    j["hub"] = r.options.hub;
    j["allowance"] = r.options.allowance;
    j["petal_length"] = r.length;
    j["rim_half_width"] = r.rimHalfWidth;
    j["widest_width"] = r.widestWidth;
    j["seam_length"] = r.seamLength;
    j["meridian_length"] = r.meridianLength;
    j["rim_fraction_kept"] =
        r.rimFractionKept ? nlohmann::ordered_json(*r.rimFractionKept) : nullptr;
    j["max_deviation"] = r.deviation ? nlohmann::ordered_json(r.deviation->peak) : nullptr;
    j["rms_deviation"] = r.deviation ? nlohmann::ordered_json(r.deviation->rms) : nullptr;
    PagesJson(j, r.tiling, r.unit);
    nlohmann::ordered_json stations = nlohmann::ordered_json::array();
    for (const PetalStation& st : r.stations)
        stations.push_back({{"r", st.r}, {"s", st.s}, {"half_width", st.halfWidth}});
    j["stations"] = std::move(stations);
    return j.dump(2) + "\n";
}

std::string RibJson(const RibResults& r) {
    const RibPattern& rib = r.rib;
    nlohmann::ordered_json j = DishJson(r.dish, r.unit);
    j["hub"] = rib.options.hub;
    j["thickness"] = rib.options.thickness;
    j["kerf"] = rib.options.kerf;
    j["base"] = rib.base;
    j["rib_length"] = rib.length;
    j["rib_height"] = rib.height;
    j["segments"] = r.segments;
    j["max_deviation"] = r.segmentDeviation.peak;
    j["rms_deviation"] = r.segmentDeviation.rms;
    PagesJson(j, r.tiling, r.unit);
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const Vec2& p : rib.topEdge)
        points.push_back({{"x", p.x}, {"y", p.y}});
    j["points"] = std::move(points);
    nlohmann::ordered_json ticks = nlohmann::ordered_json::array();
    for (const RibTick& t : rib.ticks)
        ticks.push_back({{"r", t.r}, {"x", t.at.x}, {"y", t.at.y}});
    j["ticks"] = std::move(ticks);
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (const RibSlot& s : rib.ringSlots)
        slots.push_back({{"r", s.radius}, {"left", s.left}, {"right", s.right}, {"top", s.top}});
    j["ring_slots"] = std::move(slots);
    return j.dump(2) + "\n";
}

} // namespace quorvane::templates
