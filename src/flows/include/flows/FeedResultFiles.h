// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two result files of the feed windows, written through the program's
// save sequence: folder, name (".txt"), the lines, then "View Saved File?".
#include <string>

#include "core/Parabola.h"

namespace quorvane {

class MainWindowAccess;

struct CentredSaveTexts {
    std::string frequency;
    std::string diameter;
    std::string depth;        // the third box: depth or f/D
    bool millimetres = false; // the "mm." option is selected
    std::string resultText;
};
// Depth and f/D lines come from the shared values (main.State()).
void SaveCentredResultFile(MainWindowAccess& main, const CentredSaveTexts& texts);

struct OffsetSaveTexts {
    std::string frequency;
    std::string largeAxis;
    std::string smallAxis;
    std::string depth;
    std::string deepestPosition;
    bool inches = false; // the "inches" option is selected
    std::string resultText;
};
void SaveOffsetResultFile(MainWindowAccess& main, const OffsetSaveTexts& texts);

} // namespace quorvane
