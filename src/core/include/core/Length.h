// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One length type and one unit vocabulary for the whole program. A length
// keeps the number as it was typed together with its unit, so nothing is
// rounded or silently changed on its way; code that needs millimetres asks
// for them.
#include <optional>
#include <string_view>

namespace quorvane {

enum class LengthUnit { Millimetre, Centimetre, Metre, Inch };

// "mm", "cm", "m", "in".
const char* LengthUnitSymbol(LengthUnit unit);
// The unit of a symbol above; nullopt for any other text.
std::optional<LengthUnit> LengthUnitFromSymbol(std::string_view symbol);
// How many millimetres one `unit` is (exact: 25.4 for the inch).
double MillimetresPer(LengthUnit unit);
// The decimals that show a length in `unit` as finely as
// `millimetreDecimals` show millimetres: one more for cm, two more for
// inches (0.0001 in is finer than 0.01 mm), three more for metres.
int LengthDecimals(int millimetreDecimals, LengthUnit unit);
// The units in the order menus and help texts list them.
inline constexpr LengthUnit kLengthUnits[] = {LengthUnit::Millimetre, LengthUnit::Centimetre,
                                              LengthUnit::Metre, LengthUnit::Inch};

struct Length {
    double value = 0.0;
    LengthUnit unit = LengthUnit::Millimetre;

    double Millimetres() const { return value * MillimetresPer(unit); }
    // The same length expressed in `other`.
    double In(LengthUnit other) const;
    Length ConvertedTo(LengthUnit other) const { return {In(other), other}; }
    static Length FromMillimetres(double millimetres, LengthUnit unit);
};

// The speed of light in vacuum, m/s.
inline constexpr double kSpeedOfLight = 299792458.0;
// The free-space wavelength of `frequencyMhz`.
Length Wavelength(double frequencyMhz, LengthUnit unit);

} // namespace quorvane
