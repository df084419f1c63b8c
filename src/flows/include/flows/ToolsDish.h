// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's dish as a Tools window's boxes start: its diameter and
// its depth or f/D as the last completed calculation took them, in full;
// before any calculation, the texts of the main window's boxes.
#include <string>

#include "core/Parabola.h"
#include "flows/MainWindowAccess.h"

namespace quorvane {

struct ToolsDish {
    InputMode mode = InputMode::DiameterDepth;
    std::string diameter;
    std::string second; // the depth, or the f/D in DiameterFocalRatio mode
};

ToolsDish StartingToolsDish(MainWindowAccess& main, char separator);

} // namespace quorvane
