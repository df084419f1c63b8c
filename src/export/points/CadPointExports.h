// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two point lists for CAD programs: the STREAM point file (.stm) and the
// numbered tabular list (_acad.txt).
#include <string>
#include <string_view>

#include "core/Parabola.h"

namespace quorvane {

// "STREAM", then "x y" for every row (GeneralNumberText, one space between).
void AppendStreamFile(std::string& out, const PointTable& table, char separator);

// "Parabola Diameter " + diameter + " Depth " + depth (the box texts, UTF-8,
// as typed), then "r x y" for every row r from 1.
void AppendTabularFile(std::string& out, const PointTable& table, std::string_view diameterText,
                       std::string_view depthText, char separator);

} // namespace quorvane
