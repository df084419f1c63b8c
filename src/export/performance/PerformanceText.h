// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text reports of the dish-performance figures: the antenna budget, the
// feed horn and the solar spot, as the command line prints them. Each writes
// to the stream it is given; numbers use the given decimal separator; lines
// end in "\n".
#include <iosfwd>
#include <optional>

#include "performance/DishBudget.h"
#include "performance/FeedHorn.h"
#include "performance/SolarSpot.h"

namespace quorvane::performance {

// With the beam pattern's half-power beamwidth, its line shows that figure
// and the 70 lambda / D rule of thumb follows on a line of its own.
void WriteBudgetText(std::ostream& out, const DishBudget& budget, char separator = '.',
                     std::optional<double> patternBeamwidth = std::nullopt);
void WriteHornText(std::ostream& out, const HornFigures& horn, char separator = '.');
// `unit` names the dish's unit in the report (the figures are in it); an
// empty text leaves the lengths without one.
void WriteSolarText(std::ostream& out, const SolarFigures& solar, const char* unit,
                    char separator = '.');

} // namespace quorvane::performance
