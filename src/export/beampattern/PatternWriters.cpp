// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/beampattern/PatternWriters.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "core/LabelledLine.h"
#include "core/NumberText.h"
#include "core/PlotTicks.h"
#include "performance/PerformanceInputs.h"

namespace quorvane::beampattern {

namespace {

using Json = nlohmann::ordered_json;
using performance::FixedNumber;
using performance::LengthDecimals;
using performance::ShortNumber;

constexpr size_t kLabelWidth = 30;

void Line(std::ostream& out, const std::string& label, const std::string& value,
          const std::string& unit = "") {
    WriteLabelledLine(out, kLabelWidth, label, value, unit);
}

std::string Figure(double value, int decimals, char sep) {
    return std::isfinite(value) ? FixedNumber(value, decimals, sep) : "none before 90 deg";
}

Json Number(double value) {
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

} // namespace

void WritePatternText(std::ostream& out, const PatternResult& r, char sep) {
    const PatternMetrics& m = r.metrics;
    const std::string unit = performance::LengthUnitSymbol(r.budget.inputs.unit);
    // "none before 90 deg" carries its own unit.
    auto degrees = [](double v) { return std::isfinite(v) ? "deg" : ""; };
    Line(out, "Half-power beamwidth", Figure(m.beamwidth3db, 2, sep), degrees(m.beamwidth3db));
    Line(out, "  rule of thumb 70 lambda / D", FixedNumber(r.ruleOfThumbBeamwidth, 2, sep), "deg");
    Line(out, "-10 dB beamwidth", Figure(m.beamwidth10db, 2, sep), degrees(m.beamwidth10db));
    Line(out, "First null", Figure(m.firstNull, 2, sep), degrees(m.firstNull));
    Line(out, "First sidelobe", Figure(m.firstSidelobeDb, 2, sep),
         std::isfinite(m.firstSidelobeDb) ? "dB" : "");
    Line(out, "Gain at boresight", FixedNumber(r.directivityDbi, 2, sep), "dBi");
    Line(out, "Blockage loss", FixedNumber(r.budget.blockage.db, 2, sep),
         "dB (evenly lit: " + FixedNumber(r.budget.blockageUniform.db, 2, sep) + " dB)");
    Line(out, "Strut loss", FixedNumber(r.struts.loss.db, 2, sep),
         "dB (plane wave " + FixedNumber(100 * r.struts.planeWaveShare, 2, sep) +
             " %, spherical wave " + FixedNumber(100 * r.struts.sphericalWaveShare, 2, sep) +
             " % of the field)");
    Line(out, "Mesh leakage", FixedNumber(r.mesh.db, 2, sep), "dB");
    Line(out, "Gain with struts and mesh", FixedNumber(r.gainDbi, 2, sep), "dBi");
    // As finely in every unit as 3 decimals show millimetres.
    const int decimals = LengthDecimals(3, r.budget.inputs.unit);
    if (r.largestMeshOpening > 0)
        Line(out, "Largest mesh opening", FixedNumber(r.largestMeshOpening, decimals, sep),
             unit + " (for the loss allowed)");
    Line(out, "Largest RMS surface error", FixedNumber(r.largestRms, decimals, sep),
         unit + " (for the loss allowed)");
    for (const auto& w : r.warnings)
        out << "Warning: " << w << "\n";
    out << "\nAngle (deg)  Relative power (dB)\n";
    for (size_t i = 0; i < r.angles.size(); ++i) {
        std::string angle = FixedNumber(r.angles[i], 3, sep);
        if (angle.size() < 11)
            angle.insert(0, 11 - angle.size(), ' ');
        std::string db = FixedNumber(r.relativeDb[i], 2, sep);
        if (db.size() < 10)
            db.insert(0, 10 - db.size(), ' ');
        out << angle << "  " << db << "\n";
    }
}

void WritePatternJson(std::ostream& out, const PatternResult& r) {
    Json j;
    j["angles"] = r.angles;
    j["relative_db"] = r.relativeDb;
    j["beamwidth_3db"] = Number(r.metrics.beamwidth3db);
    j["beamwidth_10db"] = Number(r.metrics.beamwidth10db);
    j["first_null"] = Number(r.metrics.firstNull);
    j["first_sidelobe_db"] = Number(r.metrics.firstSidelobeDb);
    j["directivity_dbi"] = r.directivityDbi;
    j["beamwidth_rule_of_thumb"] = r.ruleOfThumbBeamwidth;
    j["blockage_loss_db"] = r.budget.blockage.db;
    j["blockage_uniform_loss_db"] = r.budget.blockageUniform.db;
    j["strut_loss_db"] = r.struts.loss.db;
    j["strut_plane_wave_share"] = r.struts.planeWaveShare;
    j["strut_spherical_wave_share"] = r.struts.sphericalWaveShare;
    j["mesh_loss_db"] = r.mesh.db;
    j["gain_dbi"] = r.gainDbi;
    // Without a wire diameter there is no largest opening to give.
    j["largest_mesh_opening"] =
        r.largestMeshOpening > 0 ? Json(r.largestMeshOpening) : Json(nullptr);
    j["largest_rms"] = r.largestRms;
    j["quadrature_error"] = r.quadratureError;
    j["warnings"] = r.warnings;
    out << j.dump(2) << "\n";
}

void WritePatternCsv(std::ostream& out, const PatternResult& r) {
    out << "angle_deg,relative_db\n";
    std::string line;
    for (size_t i = 0; i < r.angles.size(); ++i) {
        line = GeneralNumberText(r.angles[i], '.');
        line += ',';
        line += GeneralNumberText(r.relativeDb[i], '.');
        line += '\n';
        out << line;
    }
}

namespace {

constexpr double kPi = 3.14159265358979323846;
const char* const kCurve = "#1f4e9c";
const char* const kHalfPower = "#d96e14";
const char* const kSidelobe = "#2e8b3d";

// Coordinates with '.' and at most 2 decimals.
std::string C(double v) {
    return FixedNumber(v, 2, '.');
}

std::string Text(double x, double y, const std::string& text, const char* anchor = "middle",
                 const char* extra = "") {
    return "<text x=\"" + C(x) + "\" y=\"" + C(y) + "\" text-anchor=\"" + anchor + "\"" + extra +
           ">" + text + "</text>\n";
}

std::string LineTo(double x0, double y0, double x1, double y1, const std::string& style) {
    return "<line x1=\"" + C(x0) + "\" y1=\"" + C(y0) + "\" x2=\"" + C(x1) + "\" y2=\"" + C(y1) +
           "\" " + style + "/>\n";
}

bool Sidelobe(const PatternResult& r) {
    return std::isfinite(r.metrics.firstSidelobeDb) && r.metrics.firstSidelobeDb > kSvgFloorDb;
}

void Legend(std::ostream& out, const PatternResult& r, double x, double y, char sep) {
    struct Entry {
        std::string name;
        std::string style;
    };
    std::vector<Entry> entries = {
        {"Relative power", std::string("stroke=\"") + kCurve + "\" stroke-width=\"2.5\""},
        {"Half-power, " + FixedNumber(r.metrics.beamwidth3db, 2, sep) + "\u00b0 wide",
         std::string("stroke=\"") + kHalfPower +
             "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\""}};
    if (Sidelobe(r))
        entries.push_back(
            {"First sidelobe, " + FixedNumber(r.metrics.firstSidelobeDb, 1, sep) + " dB",
             std::string("stroke=\"") + kSidelobe +
                 "\" stroke-width=\"1.5\" stroke-dasharray=\"8 3 2 3\""});
    out << "<rect x=\"" << C(x) << "\" y=\"" << C(y) << "\" width=\"210\" height=\""
        << C(12 + 18.0 * static_cast<double>(entries.size()))
        << "\" fill=\"white\" fill-opacity=\"0.92\" stroke=\"#969696\"/>\n";
    for (size_t i = 0; i < entries.size(); ++i) {
        const double ly = y + 15 + 18.0 * static_cast<double>(i);
        out << LineTo(x + 8, ly, x + 42, ly, entries[i].style)
            << Text(x + 50, ly + 4, entries[i].name, "start");
    }
}

void LinearSvg(std::ostream& out, const PatternResult& r, char sep) {
    const double left = 70, top = 40, right = 780, bottom = 460;
    const double reach = r.angles.back();
    const double step = NiceStep(reach > 0 ? reach : 1, 8);
    const double end = WholeStepsPast(reach > 0 ? reach : 1, step);
    const int decimals = DecimalsFor(step);
    auto X = [&](double a) { return left + a / end * (right - left); };
    auto Y = [&](double db) {
        return top + std::min(1.0, std::max(0.0, db / kSvgFloorDb)) * (bottom - top);
    };
    for (double db = 0; db >= kSvgFloorDb - 1e-9; db -= 5) {
        const bool labelled = std::fmod(-db, 10.0) < 1e-9;
        out << LineTo(left, Y(db), right, Y(db),
                      labelled ? "stroke=\"#cbcbcb\"" : "stroke=\"#e1e1e1\"");
        if (labelled)
            out << Text(left - 8, Y(db) + 4, FixedNumber(db, 0, sep), "end");
    }
    const int ticks = static_cast<int>(std::lround(end / step));
    for (int k = 0; k <= ticks; ++k) {
        const double a = k * step;
        out << LineTo(X(a), top, X(a), bottom, "stroke=\"#e1e1e1\"")
            << LineTo(X(a), bottom, X(a), bottom + 5, "stroke=\"black\"")
            << Text(X(a), bottom + 20, FixedNumber(a, decimals, sep));
    }
    out << "<rect x=\"" << C(left) << "\" y=\"" << C(top) << "\" width=\"" << C(right - left)
        << "\" height=\"" << C(bottom - top) << "\" fill=\"none\" stroke=\"black\"/>\n";
    out << Text((left + right) / 2, bottom + 42, "Angle off boresight (degrees)");
    out << Text(0, 0, "Relative power (dB)", "middle",
                (" transform=\"translate(20 " + C((top + bottom) / 2) + ") rotate(-90)\"").c_str());
    out << LineTo(left, Y(-3.0103), right, Y(-3.0103),
                  std::string("stroke=\"") + kHalfPower +
                      "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
    if (Sidelobe(r))
        out << LineTo(left, Y(r.metrics.firstSidelobeDb), right, Y(r.metrics.firstSidelobeDb),
                      std::string("stroke=\"") + kSidelobe +
                          "\" stroke-width=\"1.5\" stroke-dasharray=\"8 3 2 3\"");
    // Below the floor the curve leaves the box, which clips it.
    out << "<clipPath id=\"box\"><rect x=\"" << C(left) << "\" y=\"" << C(top - 2) << "\" width=\""
        << C(right - left) << "\" height=\"" << C(bottom - top + 2) << "\"/></clipPath>\n";
    out << "<polyline clip-path=\"url(#box)\" fill=\"none\" stroke=\"" << kCurve
        << "\" stroke-width=\"2.5\" points=\"";
    for (size_t i = 0; i < r.angles.size(); ++i)
        out << (i ? " " : "") << C(X(r.angles[i])) << ","
            << C(top + std::max(r.relativeDb[i], 2 * kSvgFloorDb) / kSvgFloorDb * (bottom - top));
    out << "\"/>\n";
    Legend(out, r, right - 218, top + 8, sep);
}

void PolarSvg(std::ostream& out, const PatternResult& r, char sep) {
    const double cx = 400, cy = 275, radius = 215;
    auto At = [&](double angle, double db, double& x, double& y) {
        const double rr = radius * std::min(1.0, std::max(0.0, 1 - db / kSvgFloorDb));
        x = cx + rr * std::sin(angle * kPi / 180);
        y = cy - rr * std::cos(angle * kPi / 180);
    };
    for (double db = kSvgFloorDb; db <= 0; db += 10) {
        const double rr = radius * (1 - db / kSvgFloorDb);
        out << "<circle cx=\"" << C(cx) << "\" cy=\"" << C(cy) << "\" r=\"" << C(rr)
            << "\" fill=\"none\" stroke=\"" << (db == 0 ? "black" : "#d2d2d2") << "\"/>\n";
        if (db < 0 && db > kSvgFloorDb) // under the 90-degree spoke, where the pattern is low
            out << Text(cx + rr, cy + 15, FixedNumber(db, 0, sep), "middle", " fill=\"#707070\"");
    }
    for (int a = 0; a < 360; a += 30) {
        double x, y;
        At(a, 0, x, y);
        out << LineTo(cx, cy, x, y, "stroke=\"#d2d2d2\"");
        const double lx = cx + (radius + 18) * std::sin(a * kPi / 180);
        const double ly = cy - (radius + 14) * std::cos(a * kPi / 180);
        out << Text(lx, ly + 4, std::to_string(a <= 180 ? a : 360 - a) + "\u00b0");
    }
    auto ring = [&](double db, const std::string& style) {
        out << "<circle cx=\"" << C(cx) << "\" cy=\"" << C(cy) << "\" r=\""
            << C(radius * (1 - db / kSvgFloorDb)) << "\" fill=\"none\" " << style << "/>\n";
    };
    ring(-3.0103, std::string("stroke=\"") + kHalfPower +
                      "\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"");
    if (Sidelobe(r))
        ring(r.metrics.firstSidelobeDb, std::string("stroke=\"") + kSidelobe +
                                            "\" stroke-width=\"1.5\" stroke-dasharray=\"8 3 2 3\"");
    out << "<polyline fill=\"none\" stroke=\"" << kCurve << "\" stroke-width=\"2\" points=\"";
    bool first = true;
    auto point = [&](double angle, double db) {
        double x, y;
        At(angle, db, x, y);
        out << (first ? "" : " ") << C(x) << "," << C(y);
        first = false;
    };
    for (size_t i = r.angles.size(); i-- > 0;)
        point(-r.angles[i], r.relativeDb[i]);
    for (size_t i = 0; i < r.angles.size(); ++i)
        point(r.angles[i], r.relativeDb[i]);
    out << "\"/>\n";
    Legend(out, r, 800 - 218, 520 - 74, sep);
}

} // namespace

void WritePatternSvg(std::ostream& out, const PatternResult& r, bool polar, char sep) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"520\" "
           "viewBox=\"0 0 800 520\" font-family=\"sans-serif\" font-size=\"13\">\n"
        << "<rect width=\"800\" height=\"520\" fill=\"white\"/>\n"
        << Text(400, 22,
                "Beam of the dish: " + ShortNumber(r.budget.inputs.diameter, 4, sep) + " " +
                    performance::LengthUnitSymbol(r.budget.inputs.unit) + " across at " +
                    ShortNumber(r.budget.inputs.frequencyMhz, 4, sep) + " MHz",
                "middle", " font-weight=\"bold\"");
    if (r.angles.size() >= 2) {
        if (polar)
            PolarSvg(out, r, sep);
        else
            LinearSvg(out, r, sep);
    }
    out << "</svg>\n";
}

} // namespace quorvane::beampattern
