// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dish-performance figures as one JSON object each, numbers unrounded:
// angles in degrees, efficiencies as fractions, losses in dB as negative
// numbers, lengths in the inputs' unit. Each writes to the stream it is
// given, followed by one "\n".
#include <iosfwd>
#include <optional>

#include "performance/DishBudget.h"
#include "performance/FeedHorn.h"
#include "performance/SolarSpot.h"

namespace quorvane::performance {

// With the beam pattern's half-power beamwidth as "beamwidth_pattern"
// ("beamwidth" stays the 70 lambda / D rule of thumb).
void WriteBudgetJson(std::ostream& out, const DishBudget& budget,
                     std::optional<double> patternBeamwidth = std::nullopt);
void WriteHornJson(std::ostream& out, const HornFigures& horn);
void WriteSolarJson(std::ostream& out, const SolarFigures& solar);

} // namespace quorvane::performance
