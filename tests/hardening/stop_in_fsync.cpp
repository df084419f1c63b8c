// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into quorvane-cli by the kill test: the first fsync (a save's
// temporary file, written and not yet renamed) stops the process, so that
// the test can send its signal exactly while the save is under way.
#include <csignal>
#include <unistd.h>

extern "C" int fsync(int) {
    ::raise(SIGSTOP);
    return 0;
}
