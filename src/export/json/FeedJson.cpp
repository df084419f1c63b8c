// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/json/FeedJson.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "feed/FeedMath.h"

namespace quorvane::feed {

namespace {

using Json = nlohmann::ordered_json;

const char* SearchStopName(SearchStop stop) {
    switch (stop) {
    case SearchStop::WithinTolerance:
        return "within_tolerance";
    case SearchStop::Unchanged:
        return "unchanged";
    case SearchStop::IterationLimit:
        return "iteration_limit";
    }
    return "within_tolerance";
}

} // namespace

void WriteCentredFeedJson(std::ostream& out, const CentredFeedValues& v,
                          const CentredFeedInputs& in) {
    const double u = v.unitFactor;
    Json j;
    j["unit"] = v.unitLabel.substr(0, v.unitLabel.find('.')); // "mm." -> "mm"
    j["input_mode"] = in.mode == InputMode::DiameterDepth ? "depth" : "f_over_d";
    j["frequency_mhz"] = v.frequency;
    j["diameter"] = in.diameter;
    j["depth"] = in.depth;
    j["f_over_d"] = in.fOverD;
    j["wavelength"] = v.wavelength / u;
    j["focal_length"] = v.focalLength / u;
    j["illumination_angle"] = v.illuminationAngleDegrees;
    j["rim_distance"] = v.rimDistance / u;
    j["space_attenuation_db"] = v.spaceAttenuation;
    j["desired_taper_db"] = v.desiredTaper;
    j["horn_diameter_wavelengths"] = v.hornDiameter;
    j["beamwidth"] = v.beamwidth * kDegreesPerRadian;
    j["efficiency"] = v.efficiency;
    j["gain_dbi"] = v.gain;
    out << j.dump(2) << "\n";
}

void WriteOffsetFeedJson(std::ostream& out, const OffsetFeedValues& v, const OffsetFeedInputs& in,
                         double fOverD) {
    const double u = v.unitFactor;
    const OffsetSearch& s = v.search;
    Json j;
    j["unit"] = v.unitLabel;
    j["frequency_mhz"] = v.frequency;
    j["large_axis"] = in.largeAxis;
    j["small_axis"] = in.smallAxis;
    j["depth"] = in.depth;
    j["deepest_position"] = in.deepestPosition;
    j["wavelength"] = v.wavelength / u;
    j["focal_length"] = s.focalLength / u;
    j["full_diameter"] = v.fullDiameter / u;
    j["f_over_d"] = fOverD;
    // The result text places the vertex at the bottom edge when it lies
    // less than 1 mm below it.
    j["vertex_at_bottom_edge"] = s.h < 1;
    j["vertex_behind_bottom_edge"] = s.k / u;
    j["vertex_below_bottom_edge"] = s.h / u;
    j["focus_to_bottom_edge"] = v.rho1 / u;
    j["focus_to_top_edge"] = v.rho2 / u;
    j["tilt_above_horizontal"] = Degrees(s.theta);
    j["illumination_angle_large_axis"] = Degrees(v.psiL);
    j["illumination_angle_small_axis"] = Degrees(v.psiS);
    j["beamwidth"] = Degrees(v.beamwidth);
    j["equivalent_f_over_d"] = v.equivalentFOverD;
    j["gain_50_dbi"] = v.gain50;
    j["gain_60_dbi"] = v.gain60;
    j["search_iterations"] = s.iterations;
    j["search_stop"] = SearchStopName(s.stop);
    out << j.dump(2) << "\n";
}

} // namespace quorvane::feed
