// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pointer readout's choice of the table point nearest the pointer.
#include <string>

#include "core/Parabola.h"

namespace quorvane {

struct ReadoutPoint {
    float x = 0;
    float y = 0;
};

// Walks the rows from the first while each is nearer in x than the best so
// far (single precision) and stops at the first that is not: the nearest
// row, the left one of two equally near. The table must have rows.
ReadoutPoint NearestRow(const PointTable& table, double pointerX);

// "X: " + x + "  Y: " + y, both in the "0.00" form.
std::string ReadoutText(const ReadoutPoint& p, char separator);

} // namespace quorvane
