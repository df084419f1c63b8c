// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dish-performance figures as one JSON object each, numbers unrounded:
// angles in degrees, efficiencies as fractions, losses in dB as negative
// numbers, lengths in the inputs' unit. Each writes to the stream it is
// given, followed by one "\n".
#include <iosfwd>

#include "performance/DishBudget.h"
#include "performance/FeedHorn.h"
#include "performance/SolarSpot.h"

namespace quorvane::performance {

void WriteBudgetJson(std::ostream& out, const DishBudget& budget);
void WriteHornJson(std::ostream& out, const HornFigures& horn);
void WriteSolarJson(std::ostream& out, const SolarFigures& solar);

} // namespace quorvane::performance
