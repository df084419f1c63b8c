// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the dish-performance figures share: the length units, the wavelength
// of a frequency, and the refusals of typed texts. A refusal is a value with
// a clear message and the field it is about, so a window can point at the
// box and the command line can print the message.
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::performance {

enum class LengthUnit { Millimetre, Centimetre, Inch, Metre };

// "mm", "cm", "in", "m"; nullopt for any other text.
std::optional<LengthUnit> LengthUnitFromText(std::string_view text);
const char* LengthUnitSymbol(LengthUnit unit);
double MillimetresPer(LengthUnit unit);

inline constexpr double kSpeedOfLight = 299792458.0; // m/s

// The free-space wavelength of `frequencyMhz`, in `unit`.
double Wavelength(double frequencyMhz, LengthUnit unit);

// The frequency (MHz) whose wavelength is `wavelength` in `unit`.
double FrequencyMhz(double wavelength, LengthUnit unit);

enum class Field {
    Diameter,
    FocalRatio,
    Frequency,
    FeedExponent,
    EdgeTaper,
    TaperAngle,
    SurfaceRms,
    PieceCount,
    Blockage,
    Defocus,
    CanDiameter,
    FacetWidth,
};

struct Refusal {
    std::string message;
    Field field = Field::Frequency;
};

// A result or the refusal that stopped it.
template <typename T> struct Checked {
    std::optional<T> value;
    std::optional<Refusal> refusal;

    static Checked Refuse(std::string message, Field field) {
        return {std::nullopt, Refusal{std::move(message), field}};
    }
    explicit operator bool() const { return value.has_value(); }
};

// A typed number, read with the program's rules for numeric texts and the
// given decimal separator. An empty (or blank) text gives `fallback` when
// there is one; otherwise, and for any text that is not a number, the
// refusal "Please enter a number for the <what>.".
Checked<double> ReadNumber(std::string_view text, const std::string& what, Field field,
                           char separator, std::optional<double> fallback = std::nullopt);

// A number text with exactly `decimals` decimals ("94.0"), rounded to
// nearest; the process locale plays no part.
std::string FixedNumber(double value, int decimals, char separator = '.');

// A number text for messages: up to `decimals` decimals, trailing zeros and
// a trailing separator dropped ("94", "71.9", "0.25").
std::string ShortNumber(double value, int decimals, char separator = '.');

} // namespace quorvane::performance
