// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows of the Dish Performance window's tables, as texts: the antenna
// budget's factors in % and dB down to the gain, the budget's other
// figures, the feed horn and the solar spot. Numbers use the given decimal
// separator; a figure that is not finite shows as an empty cell, never as
// "nan" or "inf".
#include <optional>
#include <string>
#include <vector>

#include "performance/DishBudget.h"
#include "performance/FeedHorn.h"
#include "performance/SolarSpot.h"

namespace quorvane::performance {

struct FactorRow {
    std::string figure;
    std::string percent; // empty for the rows that are only in dB
    std::string db;
};

struct FigureRow {
    std::string figure;
    std::string value;
};

// Space attenuation, feed taper and edge taper; spillover, taper and
// aperture efficiency; the surface, blockage and defocus losses; the total;
// the gain of an even lossless aperture and the gain.
std::vector<FactorRow> BudgetFactorRows(const DishBudget& budget, char separator);

// Wavelength, f/D, rim half-angle, the feed, the surface error (its peak
// when it comes from the build), beamwidth, effective area, the feed this
// dish wants, then the warnings.
// With the beam pattern's half-power beamwidth, its row shows that figure and
// the 70 lambda / D rule of thumb follows on a line of its own.
std::vector<FigureRow> BudgetFigureRows(const DishBudget& budget, char separator,
                                        std::optional<double> patternBeamwidth = std::nullopt);

std::vector<FigureRow> HornFigureRows(const HornFigures& horn, char separator);

// `unit` names the dish's unit (the solar figures are in it).
std::vector<FigureRow> SolarFigureRows(const SolarFigures& solar, const std::string& unit,
                                       char separator);

// FixedNumber, or an empty text for a value that is not finite.
std::string Shown(double value, int decimals, char separator);

} // namespace quorvane::performance
