// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/performance/PerformanceJson.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace quorvane::performance {

namespace {

using Json = nlohmann::ordered_json;

const char* FeedChoiceName(FeedChoice choice) {
    switch (choice) {
    case FeedChoice::Best:
        return "best";
    case FeedChoice::Exponent:
        return "n";
    case FeedChoice::TaperAtAngle:
        return "taper";
    }
    return "best";
}

const char* SurfaceChoiceName(SurfaceChoice choice) {
    switch (choice) {
    case SurfaceChoice::Typed:
        return "typed";
    case SurfaceChoice::ChordPetals:
        return "chord_petals";
    case SurfaceChoice::StraightSegments:
        return "straight_segments";
    }
    return "typed";
}

void Write(std::ostream& out, const Json& json) {
    out << json.dump(2) << "\n";
}

} // namespace

void WriteBudgetJson(std::ostream& out, const DishBudget& b,
                     std::optional<double> patternBeamwidth) {
    const BudgetInputs& in = b.inputs;
    Json j;
    j["unit"] = LengthUnitSymbol(in.unit);
    j["diameter"] = in.diameter;
    j["focal_length"] = in.focalLength;
    j["f_over_d"] = b.fOverD;
    j["frequency_mhz"] = in.frequencyMhz;
    j["wavelength"] = b.wavelength;
    j["feed"] = FeedChoiceName(in.feed);
    j["feed_n"] = b.feed.n;
    j["rim_half_angle"] = b.feed.rimHalfAngle;
    j["space_attenuation_db"] = b.feed.spaceAttenuationDb;
    j["feed_taper_db"] = b.feed.feedTaperDb;
    j["edge_taper_db"] = b.feed.edgeTaperDb;
    j["spillover_efficiency"] = b.feed.spillover;
    j["taper_efficiency"] = b.feed.taper;
    j["aperture_efficiency"] = b.feed.aperture;
    j["surface"] = SurfaceChoiceName(in.surface);
    j["surface_rms"] = b.surfaceRms;
    if (b.buildDeviation) {
        j["piece_count"] = in.pieceCount;
        j["surface_peak"] = b.buildDeviation->peak;
    }
    j["ruze_loss_db"] = b.ruze.db;
    j["blockage_diameter"] = in.blockage;
    j["blockage_loss_db"] = b.blockage.db;
    j["blockage_uniform_loss_db"] = b.blockageUniform.db;
    j["defocus"] = in.defocus;
    j["defocus_loss_db"] = b.defocus.db;
    j["total_efficiency"] = b.totalEfficiency;
    j["total_loss_db"] = b.totalLossDb;
    j["uniform_gain_dbi"] = b.uniformGainDbi;
    j["gain_dbi"] = b.gainDbi;
    j["beamwidth"] = b.beamwidth;
    if (patternBeamwidth)
        j["beamwidth_pattern"] = *patternBeamwidth;
    j["effective_area"] = b.effectiveArea;
    j["best_n"] = b.best.n;
    j["best_edge_taper_db"] = b.best.edgeTaperDb;
    j["best_aperture_efficiency"] = b.best.aperture;
    j["warnings"] = b.warnings;
    Write(out, j);
}

void WriteHornJson(std::ostream& out, const HornFigures& h) {
    Json j;
    j["unit"] = LengthUnitSymbol(h.inputs.unit);
    j["frequency_mhz"] = h.inputs.frequencyMhz;
    j["wavelength"] = h.wavelength;
    j["min_diameter"] = h.minDiameter;
    j["max_diameter"] = h.maxDiameter;
    j["can_diameter"] = h.canDiameter;
    j["can_diameter_chosen"] = h.canDiameterChosen;
    j["te11_cutoff_mhz"] = h.te11CutoffMhz;
    j["tm01_cutoff_mhz"] = h.tm01CutoffMhz;
    j["guide_wavelength"] = h.guideWavelength;
    j["probe_distance"] = h.probeDistance;
    j["min_length"] = h.minLength;
    j["warnings"] = h.warnings;
    Write(out, j);
}

void WriteSolarJson(std::ostream& out, const SolarFigures& s) {
    Json j;
    j["diameter"] = s.inputs.diameter;
    j["focal_length"] = s.inputs.focalLength;
    j["facet_width"] = s.inputs.facetWidth;
    j["rim_angle"] = s.rimAngle;
    j["rim_distance"] = s.rimDistance;
    j["image_vertex"] = s.imageVertex;
    j["image_rim"] = s.imageRim;
    j["max_concentration"] = s.maxConcentration;
    j["max_concentration_45"] = s.maxConcentration45;
    j["concentration_share_of_45"] = s.concentrationShare;
    j["spot_with_facets"] = s.spotWithFacets;
    Write(out, j);
}

} // namespace quorvane::performance
