// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's files are single-byte Windows-1252 text; inside, texts are
// UTF-8. These convert between the two.
#include <string>
#include <string_view>

namespace quorvane {

// Characters Windows-1252 cannot hold become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);
// The same appended to `out`.
void AppendWindows1252(std::string& out, std::string_view utf8);
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace quorvane
