// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/ToolsDish.h"

#include "core/NumberText.h"
#include "flows/AppState.h"

namespace quorvane {

ToolsDish StartingToolsDish(MainWindowAccess& main, char separator) {
    const AppState& state = main.State();
    ToolsDish dish;
    if (!state.resultsReady) {
        dish.mode =
            main.DiameterDepthChecked() ? InputMode::DiameterDepth : InputMode::DiameterFocalRatio;
        dish.diameter = main.DiameterText().toStdString();
        dish.second = main.DepthText().toStdString();
        return dish;
    }
    const ParabolaModel& model = state.results.model;
    dish.mode = state.inputMode;
    dish.diameter = GeneralNumberText(model.diameter, separator);
    dish.second = GeneralNumberText(
        dish.mode == InputMode::DiameterDepth ? model.depth : model.focalRatio, separator);
    return dish;
}

} // namespace quorvane
