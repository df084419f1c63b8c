// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane: the desktop program.
#include "Program.h"

int main(int argc, char** argv) {
    return quorvane::RunProgram(argc, argv);
}
