// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The offset dish's figures for quorvane-cli offset-dish: a text of aligned
// rows, and one JSON object with every figure unrounded (lengths in the
// result unit, angles in degrees from the paraboloid's axis). Each writes to
// the stream it is given.
#include <iosfwd>

#include "offsetdish/OffsetDish.h"

namespace quorvane::offsetdish {

void WriteOffsetDishText(std::ostream& out, const OffsetDishResult& result, char separator);

// Followed by one "\n".
void WriteOffsetDishJson(std::ostream& out, const OffsetDishResult& result);

} // namespace quorvane::offsetdish
