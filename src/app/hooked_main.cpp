// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-hooked: the desktop program with the test hooks (TestHooks.h),
// for the tests and the start-up measurement. Never installed.
#include "Program.h"
#include "TestHooks.h"

int main(int argc, char** argv) {
    return quorvane::RunProgram(argc, argv, quorvane::RunTestHooks);
}
