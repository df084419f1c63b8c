// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The result report of a calculation, written from its figures and its
// table: the linear length line, which comes last but stands first, the six
// head lines, then one row per point with both values right-aligned in
// columns of the same width.
#include <string>

#include "core/Parabola.h"

namespace quorvane {

// "Diameter     \t" + the diameter in the "0.0000" form + CR LF, and so on
// for the depth, the focal length, the volume, f/D and the area.
std::string ReportHead(const ParabolaModel& model, char separator);

// "Linear Diam. \t" + the length in the "0.0000" form + CR LF; empty for a
// length that is not finite.
std::string LinearLengthLine(double length, char separator);

// `first`, `head`, then "\r\nx" + x + "  y" + y + "  " for every point, each
// value in the "0.00" form right-aligned in `columnWidth` characters. A value
// wider than its column raises RuntimeError; `shownOnFailure` then receives
// the head and the rows before the failing one.
std::string WriteReport(const std::string& first, const std::string& head, const PointTable& table,
                        int columnWidth, char separator, std::string& shownOnFailure);

} // namespace quorvane
