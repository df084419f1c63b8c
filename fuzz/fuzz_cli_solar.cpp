// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli solar with any options (words separated by NUL bytes); see
// CliFuzzSupport.h for what each run must keep.
#include "CliFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return quorvane::fuzz::RunCommandWords("solar", data, size);
}
