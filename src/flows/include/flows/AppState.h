// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program-wide values every window and flow shares.
#include <cstdint>
#include <string>

#include "core/InputRules.h"
#include "core/Parabola.h"
#include "settings/ConfigsFile.h"
#include "settings/ToolChoicesFile.h"

namespace quorvane {

struct AppState {
    ParabolaResults results;
    // The box texts the last completed calculation ran with, as its Calculate
    // left them, and the decimal separator it wrote its numbers with. The
    // saves write these, whatever the boxes hold later.
    InputTexts calculatedTexts;
    char calculatedSeparator = '.';
    InputMode inputMode = InputMode::DiameterDepth;
    bool resultsReady = false;
    bool calculating = false;
    std::string lastFolder;
    std::int32_t foregroundColor = kDefaultForegroundColor;
    std::int32_t backgroundColor = kDefaultBackgroundColor;
    double feedFOverD = 0;
    // The Tools windows' choices while the program runs, kept in tools.txt.
    ToolChoices toolChoices;
};

} // namespace quorvane
