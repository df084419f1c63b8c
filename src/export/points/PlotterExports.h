// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two pen-plotter files in HP-GL text: the HP-GL/2 file (.hpg) and the
// plotter file (.plt) with a circle at the focal point. Coordinates are the
// table's values in the user's units, unscaled.
#include <string>
#include <string_view>

#include "core/Parabola.h"

namespace quorvane {

// "EcE", "Ec&0B", "IN;", "SP1;", "PAx1,y1;PDx2,y2", "PDx,y" for rows 3..n,
// "Ec%0A;", "EcE". "Ec" is two ordinary letters: no escape byte is written.
// Numbers in GeneralNumberText. Needs two rows: with fewer, the first four
// lines are appended and RuntimeError (subscript out of range) is raised.
void AppendHpglFile(std::string& out, const PointTable& table, char separator);

// "IN;", "SP1;", "LT;", "PUx y;" for row 1, "PDx y;" for rows 2..n (the
// "0.00" form), "PU0 " + focal length label text + ";", "CI0.2". Needs one
// row: with none, the first three lines are appended and RuntimeError
// (subscript out of range) is raised.
void AppendPlotterFile(std::string& out, const PointTable& table, std::string_view focalLengthText,
                       char separator);

} // namespace quorvane
