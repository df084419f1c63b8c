#pragma once
// A hidden hook for the smoke test and for screenshots: with
// QUORVANE_GRAB_PNG set, the program types QUORVANE_GRAB_INPUTS ("diameter
// depth segments", optional) into the main window, calculates, grabs the
// window from the screen into that PNG, writes the drawing area's place
// ("x y width height" in window pixels) to the same path plus ".txt", and
// closes the window.
#include <QString>
#include <QStringList>
#include <optional>

namespace quorvane {

class frmInput;

struct GrabHook {
    QString png;
    QStringList inputs;
};

std::optional<GrabHook> GrabHookFromEnvironment();
int RunGrabHook(frmInput& window, const GrabHook& hook);

} // namespace quorvane
