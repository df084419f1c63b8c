// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two feed calculators' results as one JSON object each: the inputs as
// understood and every figure unrounded. Lengths are in the chosen unit
// ("mm" or "in"), angles in degrees (with the program's factor, as the
// result texts show them), gains in dBi. Written to the stream given,
// followed by one "\n".
#include <iosfwd>

#include "core/Parabola.h"
#include "feed/CentredFeed.h"
#include "feed/OffsetFeed.h"

namespace quorvane::feed {

// The centred dish as the calculation understood it, in the chosen unit:
// in depth mode the typed depth and the computed f/D, in f/D mode the
// reverse (the values the calculation shares with the rest of the program).
struct CentredFeedInputs {
    InputMode mode = InputMode::DiameterDepth;
    double diameter = 0;
    double depth = 0;
    double fOverD = 0;
};

void WriteCentredFeedJson(std::ostream& out, const CentredFeedValues& values,
                          const CentredFeedInputs& inputs);

// The four typed measurements of the offset dish, in the chosen unit.
struct OffsetFeedInputs {
    double largeAxis = 0;
    double smallAxis = 0;
    double depth = 0;
    double deepestPosition = 0;
};

// `fOverD` is the full parabola's f/D the calculation left behind.
void WriteOffsetFeedJson(std::ostream& out, const OffsetFeedValues& values,
                         const OffsetFeedInputs& inputs, double fOverD);

} // namespace quorvane::feed
