// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The beam pattern written out: a text report (its figures, then the
// table of angle and relative power), one JSON object with unrounded
// numbers, a CSV of angle and dB (always '.' and ',', as spreadsheets and
// plotting tools read it), and the plot as an SVG drawing.
#include <ostream>

#include "beampattern/BeamPattern.h"

namespace quorvane::beampattern {

void WritePatternText(std::ostream& out, const PatternResult& result, char separator);
void WritePatternJson(std::ostream& out, const PatternResult& result);
void WritePatternCsv(std::ostream& out, const PatternResult& result);
// The plot as an SVG drawing (800 x 520 px): relative power against the
// angle on a linear scale, or as a polar diagram with boresight up, down to
// kSvgFloorDb, with the half-power and first-sidelobe levels dashed.
inline constexpr double kSvgFloorDb = -50;
void WritePatternSvg(std::ostream& out, const PatternResult& result, bool polar, char separator);

} // namespace quorvane::beampattern
