// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/beampattern/PatternWriters.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "core/NumberText.h"
#include "performance/PerformanceInputs.h"

namespace quorvane::beampattern {

namespace {

using Json = nlohmann::ordered_json;
using performance::FixedNumber;

constexpr size_t kLabelWidth = 30;

void Line(std::ostream& out, const std::string& label, const std::string& value,
          const std::string& unit = "") {
    std::string text = label;
    if (text.size() < kLabelWidth)
        text.append(kLabelWidth - text.size(), ' ');
    text += value;
    if (!unit.empty())
        text += " " + unit;
    out << text << "\n";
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
    Line(out, "Half-power beamwidth", Figure(m.beamwidth3db, 2, sep), "deg");
    Line(out, "  rule of thumb 70 lambda / D", FixedNumber(r.ruleOfThumbBeamwidth, 2, sep), "deg");
    Line(out, "-10 dB beamwidth", Figure(m.beamwidth10db, 2, sep), "deg");
    Line(out, "First null", Figure(m.firstNull, 2, sep), std::isfinite(m.firstNull) ? "deg" : "");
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

} // namespace quorvane::beampattern
