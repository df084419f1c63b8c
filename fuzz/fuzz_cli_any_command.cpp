// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any command of quorvane-cli, the first word naming it, so that every
// command registered now or later is covered; see CliFuzzSupport.h for what
// each run must keep.
#include "CliFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return quorvane::fuzz::RunCommandWords("", data, size);
}
