// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ConfigsFile.h"

#include "TextSplit.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"

namespace quorvane {

namespace {

std::string SignedNumberLine(std::int32_t value) {
    std::string text = std::to_string(value);
    if (value >= 0)
        text.insert(text.begin(), ' ');
    return text + "\r\n";
}

std::int32_t ColourOfLine(const std::vector<std::string_view>& lines, size_t index) {
    if (index >= lines.size())
        throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
    // The file holds whole numbers only; the separator plays no part.
    return static_cast<std::int32_t>(ToWholeNumber(TrimBlanks(lines[index]), '.'));
}

} // namespace

std::string FormatConfigs(std::int32_t foreground, std::int32_t background) {
    return SignedNumberLine(foreground) + SignedNumberLine(background);
}

void ReadConfigs(std::string_view bytes, std::int32_t& foreground, std::int32_t& background) {
    const auto lines = SplitText(bytes, "\r\n");
    foreground = ColourOfLine(lines, 0);
    background = ColourOfLine(lines, 1);
}

} // namespace quorvane
