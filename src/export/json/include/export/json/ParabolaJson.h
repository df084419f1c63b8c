// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main calculation's results as one JSON object: the inputs as the
// Calculate action understood them (rounded as the window rounds them), every
// figure of the result report unrounded, and the point table as a list of
// [x, y] pairs. Written to the stream given, followed by one "\n".
#include <iosfwd>

#include "core/Parabola.h"

namespace quorvane {

// `results` must hold a completed calculation made in `mode`.
void WriteParabolaJson(std::ostream& out, const ParabolaResults& results, InputMode mode);

} // namespace quorvane
