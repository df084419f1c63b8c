// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The unit the dish's numbers are in. The templates keep their numbers in
// that unit; the writers that draw at true size convert to millimetres.
#include <optional>
#include <string_view>

namespace quorvane::templates {

enum class LengthUnit { Millimetre, Centimetre, Inch };

inline double MillimetresPerUnit(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Centimetre:
        return 10.0;
    case LengthUnit::Inch:
        return 25.4;
    case LengthUnit::Millimetre:
        break;
    }
    return 1.0;
}

// "mm", "cm", "in".
inline const char* UnitSymbol(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Centimetre:
        return "cm";
    case LengthUnit::Inch:
        return "in";
    case LengthUnit::Millimetre:
        break;
    }
    return "mm";
}

inline std::optional<LengthUnit> UnitFromSymbol(std::string_view symbol) {
    for (LengthUnit u : {LengthUnit::Millimetre, LengthUnit::Centimetre, LengthUnit::Inch})
        if (symbol == UnitSymbol(u))
            return u;
    return std::nullopt;
}

} // namespace quorvane::templates
