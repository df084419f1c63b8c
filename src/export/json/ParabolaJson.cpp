// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/json/ParabolaJson.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace quorvane {

void WriteParabolaJson(std::ostream& out, const ParabolaResults& results, InputMode mode) {
    const ParabolaModel& m = results.model;
    const bool byDepth = mode == InputMode::DiameterDepth;
    nlohmann::ordered_json j;
    j["input_mode"] = byDepth ? "depth" : "f_over_d";
    j["diameter"] = m.diameter;
    j["depth"] = m.depth;
    // The typed ratio in f/D mode; otherwise the report's FLength/Diam.
    j["f_over_d"] = byDepth ? m.focalLength / m.diameter : m.focalRatio;
    j["segments"] = m.segmentCount;
    j["focal_length"] = m.focalLength;
    j["volume"] = m.volume;
    j["area"] = static_cast<double>(m.area);
    j["linear_length"] = m.linearLength;
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const Point& p : results.table)
        points.push_back({p.x, p.y});
    j["points"] = std::move(points);
    out << j.dump(2) << "\n";
}

} // namespace quorvane
