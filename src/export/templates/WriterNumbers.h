// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers in drawing files: '.' always, at most `decimals` digits after it,
// trailing zeros dropped, never "-0". Independent of the process locale.
#include <cmath>
#include <string>

#include "core/NumberText.h"

namespace quorvane::templates {

inline std::string PlainNumber(double value, int decimals = 4) {
    if (!std::isfinite(value))
        value = 0; // never reached by the template calculations; keep files valid
    return ShortDecimalsText(value, decimals, '.');
}

} // namespace quorvane::templates
