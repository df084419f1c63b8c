// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Splitting a text into pieces at every occurrence of a separator, the way
// the settings and input values readers count lines and fields: an empty
// text has no pieces at all; otherwise n separators give n + 1 pieces.
#include <string_view>
#include <vector>

namespace quorvane {

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);

} // namespace quorvane
