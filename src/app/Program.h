// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop program from its start to its end: the application, the Qt
// implementation of the platform seam and the shown main window.
#include <functional>
#include <optional>

namespace quorvane {

class MainWindow;

// Called once the main window has been shown; an exit code ends the program
// at once, nothing runs the event loop as usual. The program users run passes
// none; its test build passes the test hooks.
using ShownHook = std::function<std::optional<int>(MainWindow&)>;

int RunProgram(int argc, char** argv, const ShownHook& shown = {});

} // namespace quorvane
