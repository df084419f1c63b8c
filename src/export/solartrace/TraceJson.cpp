// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/solartrace/TraceJson.h"

#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

namespace quorvane::solartrace {

void WriteTraceJson(std::ostream& out, const TraceRequest& request, const TraceResult& result,
                    LengthUnit unit) {
    const double per = MillimetresPer(unit);
    auto length = [per](double mm) -> nlohmann::json {
        if (!std::isfinite(mm))
            return nullptr;
        return mm / per;
    };
    nlohmann::ordered_json j;
    j["unit"] = LengthUnitSymbol(unit);
    j["build"] = BuildName(request.build);
    j["rays"] = result.rays;
    j["off_dish"] = result.offDish;
    j["blocked"] = result.blocked;
    j["reflected"] = result.reflected;
    j["hits"] = result.hits;
    j["misses"] = result.misses;
    j["receiver_diameter"] = length(result.receiverDiameter);
    j["intercept"] = result.intercept;
    j["diameter_50"] = length(result.diameter50);
    j["diameter_90"] = length(result.diameter90);
    j["diameter_95"] = length(result.diameter95);
    j["peak_concentration"] = result.peakConcentration;
    j["mean_concentration"] = result.meanConcentration;
    j["irradiance"] = request.irradiance;
    j["power_w"] = result.powerW;
    j["reflected_power_w"] = result.reflectedPowerW;
    nlohmann::ordered_json curve = nlohmann::ordered_json::array();
    for (const CurvePoint& p : result.interceptCurve)
        curve.push_back({length(p.diameter), p.fraction});
    j["intercept_curve"] = curve;
    const performance::SolarFigures& t = result.theory;
    j["theory"] = {{"rim_angle", t.rimAngle},
                   {"image_vertex", length(t.imageVertex)},
                   {"image_rim", length(t.imageRim)},
                   {"spot_with_facets", length(t.spotWithFacets)},
                   {"max_concentration", t.maxConcentration}};
    out << j.dump(2) << "\n";
}

} // namespace quorvane::solartrace
