// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The DXF drawing: one LINE entity per segment between consecutive rows, in
// an ENTITIES section and nothing else. Group codes are right-aligned in
// three characters; coordinates are PrintNumberText (" 6 ", "-24 ").
#include <string>

#include "core/Parabola.h"

namespace quorvane {

// 6 head lines, 24 lines for each of the n - 1 segments (handle = segment
// number in upper-case hexadecimal), 4 tail lines. A table with fewer than
// two rows gives the head and the tail alone.
void AppendDxfFile(std::string& out, const PointTable& table, char separator);

} // namespace quorvane
