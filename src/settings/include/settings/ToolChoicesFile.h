// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// tools.txt, beside configs.txt: the choices of the Tools windows, kept from
// one run to the next. One choice a line: its key, a tab and its value (a
// length's value is its text, a tab and its unit), CR LF after every line,
// Windows-1252 bytes, keys in order. Reading never fails: a line without a
// key, with a key of other characters than letters, digits, '.' and '_',
// or with a value that is too long or holds control characters other than
// the tab is passed over, so a damaged file costs only its damaged lines.
#include <map>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr const char* kToolChoicesFileName = "tools.txt";

using ToolChoices = std::map<std::string, std::string>;

// The file's bytes (the values are UTF-8 in memory).
std::string FormatToolChoices(const ToolChoices& choices);

// The choices of the file's sound lines; a later line of a key wins.
ToolChoices ReadToolChoices(std::string_view bytes);

} // namespace quorvane
