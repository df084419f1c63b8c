// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The unit the dish's numbers are in: the program's one unit vocabulary
// (mm, cm, m, in). The templates keep their numbers in that unit; the
// writers that draw at true size convert to millimetres.
#include <optional>
#include <string_view>

#include "core/Length.h"

namespace quorvane::templates {

using quorvane::LengthUnit;

inline double MillimetresPerUnit(LengthUnit unit) {
    return MillimetresPer(unit);
}

// "mm", "cm", "m", "in".
inline const char* UnitSymbol(LengthUnit unit) {
    return LengthUnitSymbol(unit);
}

inline std::optional<LengthUnit> UnitFromSymbol(std::string_view symbol) {
    return LengthUnitFromSymbol(symbol);
}

} // namespace quorvane::templates
