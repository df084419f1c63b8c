// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figures' text reports line their values up in one column: the label
// padded with blanks to `width` characters (a longer label is kept whole),
// then the value and its unit.
#include <cstddef>
#include <ostream>
#include <string>

namespace quorvane {

// `label` padded with blanks to `width` characters.
inline std::string PaddedLabel(const std::string& label, std::size_t width) {
    std::string text = label;
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// "label      value unit" and a line end.
inline void WriteLabelledLine(std::ostream& out, std::size_t width, const std::string& label,
                              const std::string& value, const std::string& unit = "") {
    std::string text = PaddedLabel(label, width);
    text += value;
    if (!unit.empty())
        text += " " + unit;
    out << text << "\n";
}

} // namespace quorvane
