// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hooks of the program's test build (quorvane-hooked); the program users
// run has none and reads no environment variable of ours.
//
// The grab hook, for the smoke test and for screenshots: with
// QUORVANE_GRAB_PNG set, the program types QUORVANE_GRAB_INPUTS ("diameter
// depth segments", optional) into the main window, calculates, grabs the
// window from the screen into that PNG, writes the drawing area's place
// ("x y width height" in window pixels) to the same path plus ".txt", and
// closes the window. QUORVANE_GRAB_COLORS ("foreground background" colour
// numbers) sets the drawing colours first; QUORVANE_GRAB_POINTER ("x y",
// pixels of the drawing) moves the pointer there after calculating.
#include <QString>
#include <QStringList>
#include <optional>

namespace quorvane {

class MainWindow;

struct GrabHook {
    QString png;
    QStringList inputs;
    QStringList colors;
    QStringList pointer;
};

std::optional<GrabHook> GrabHookFromEnvironment();
int RunGrabHook(MainWindow& window, const GrabHook& hook);

// Every hook the environment asks for, once the main window is shown: the
// grab hook (the program then ends with its exit code), or with
// QUORVANE_QUIT_WHEN_SHOWN set, the close of the window after its first
// paint (for the start-up measurement).
std::optional<int> RunTestHooks(MainWindow& window);

} // namespace quorvane
