// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers in drawing files: '.' always, at most `decimals` digits after it,
// trailing zeros dropped, never "-0". Independent of the process locale.
#include <charconv>
#include <cmath>
#include <string>

namespace quorvane::templates {

inline std::string PlainNumber(double value, int decimals = 4) {
    if (!std::isfinite(value))
        value = 0; // never reached by the template calculations; keep files valid
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string text(buf, res.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace quorvane::templates
