// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The unit the dish's numbers are in: the program's one unit vocabulary
// (mm, cm, m, in). The templates keep their numbers in that unit; the
// writers that draw at true size convert to millimetres.
#include <optional>
#include <string_view>

#include <string>

#include "core/Length.h"
#include "core/NumberText.h"

namespace quorvane::templates {

using quorvane::LengthUnit;

inline double MillimetresPerUnit(LengthUnit unit) {
    return MillimetresPer(unit);
}

// "mm", "cm", "m", "in".
inline const char* UnitSymbol(LengthUnit unit) {
    return LengthUnitSymbol(unit);
}

// A length's number as the templates show it (key figures, reports,
// labels): as fine as 0.01 mm in every unit, so 2 decimals for mm, 3 for
// cm, 4 for inches and 5 for metres. Files for machines keep every digit.
inline std::string LengthNumberText(double value, LengthUnit unit, char separator) {
    return FormatFixedDecimals(value, LengthDecimals(2, unit), separator);
}

// A limit of an accepted range shown with `decimals` decimals, rounded into
// the range (up for its lowest value, down for its highest), so that the
// number shown, typed back, is accepted.
std::string InwardLimitText(double limit, bool isLowest, int decimals, char separator);

inline std::optional<LengthUnit> UnitFromSymbol(std::string_view symbol) {
    return LengthUnitFromSymbol(symbol);
}

} // namespace quorvane::templates
