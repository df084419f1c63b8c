// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Length.h"

namespace quorvane {

const char* LengthUnitSymbol(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Centimetre:
        return "cm";
    case LengthUnit::Metre:
        return "m";
    case LengthUnit::Inch:
        return "in";
    case LengthUnit::Millimetre:
        break;
    }
    return "mm";
}

std::optional<LengthUnit> LengthUnitFromSymbol(std::string_view symbol) {
    for (LengthUnit unit : kLengthUnits)
        if (symbol == LengthUnitSymbol(unit))
            return unit;
    return std::nullopt;
}

int LengthDecimals(int millimetreDecimals, LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Centimetre:
        return millimetreDecimals + 1;
    case LengthUnit::Inch:
        return millimetreDecimals + 2;
    case LengthUnit::Metre:
        return millimetreDecimals + 3;
    case LengthUnit::Millimetre:
        break;
    }
    return millimetreDecimals;
}

double MillimetresPer(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Centimetre:
        return 10.0;
    case LengthUnit::Metre:
        return 1000.0;
    case LengthUnit::Inch:
        return 25.4;
    case LengthUnit::Millimetre:
        break;
    }
    return 1.0;
}

double Length::In(LengthUnit other) const {
    if (other == unit)
        return value;
    return value * MillimetresPer(unit) / MillimetresPer(other);
}

Length Length::FromMillimetres(double millimetres, LengthUnit unit) {
    return {unit == LengthUnit::Millimetre ? millimetres : millimetres / MillimetresPer(unit),
            unit};
}

Length Wavelength(double frequencyMhz, LengthUnit unit) {
    return Length::FromMillimetres(kSpeedOfLight / (frequencyMhz * 1e6) * 1000.0, unit);
}

} // namespace quorvane
