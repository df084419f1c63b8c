// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The beam pattern written out: a text report (its figures, then the
// table of angle and relative power), one JSON object with unrounded
// numbers, and a CSV of angle and dB (always '.' and ',', as spreadsheets
// and plotting tools read it).
#include <ostream>

#include "beampattern/BeamPattern.h"

namespace quorvane::beampattern {

void WritePatternText(std::ostream& out, const PatternResult& result, char separator);
void WritePatternJson(std::ostream& out, const PatternResult& result);
void WritePatternCsv(std::ostream& out, const PatternResult& result);

} // namespace quorvane::beampattern
