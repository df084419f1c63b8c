// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// configs.txt: the two drawing colours, one signed decimal number a line
// (foreground, then background), each with a sign position in front (a blank
// or "-") and CR LF after it. Lines after the second are ignored.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr const char* kConfigsFileName = "configs.txt";

// The colours a fresh start draws with, until configs.txt says otherwise.
inline constexpr std::int32_t kDefaultForegroundColor = 12582912; // hex C00000
inline constexpr std::int32_t kDefaultBackgroundColor =
    std::int32_t(0x80000009u); // system colour 9

// The file's bytes for these colours.
std::string FormatConfigs(std::int32_t foreground, std::int32_t background);

// Reads line 1 into `foreground`, then line 2 into `background`; each line
// is trimmed of blanks and must hold a number that fits a signed 32-bit
// integer. Raises RuntimeError at the first failure (subscript out of range
// for a missing line, type mismatch for a line that is not a number, overflow
// beyond 32 bits); a colour stored before the failure keeps its new value.
void ReadConfigs(std::string_view bytes, std::int32_t& foreground, std::int32_t& background);

} // namespace quorvane
