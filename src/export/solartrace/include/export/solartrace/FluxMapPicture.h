// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The flux map as a picture: false colour from black (no light) through
// purple, red and orange to pale yellow (the peak), the receiver's outline
// in white, a scale in mm under and beside the map, and the colour bar in
// suns on the right.
#include <string>

#include "export/png/PngWriter.h"
#include "solartrace/SolarTrace.h"

namespace quorvane::solartrace {

// The colour of a share (0..1) of the peak.
png::Rgb FluxColour(double share);

// A round step of at least `span` / 5: 1, 2 or 5 times a power of ten.
double RoundStep(double span);

// The label of a scale's tick at `value` on a scale with steps of `step`:
// as many decimals as the step needs, the separator given.
std::string ScaleTickText(double value, double step, char separator);

png::Image FluxMapPicture(const TraceResult& result, char separator = '.');

} // namespace quorvane::solartrace
