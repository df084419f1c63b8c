// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the dish-performance figures share: the frequency of a wavelength
// and the refusals of typed texts. A refusal is a value with
// a clear message and the field it is about, so a window can point at the
// box and the command line can print the message.
#include <optional>
#include <string>
#include <string_view>

#include "core/Length.h"

namespace quorvane::performance {

// Lengths are in the program's one unit vocabulary (mm, cm, m, in); the
// wavelength of a frequency is quorvane::Wavelength.
using quorvane::LengthUnit;

// The decimals that show a length in `unit` as finely as
// `millimetreDecimals` show millimetres: one more for cm, two more for
// inches, three more for metres.
int LengthDecimals(int millimetreDecimals, LengthUnit unit);

// The frequency (MHz) whose wavelength is `wavelength` in `unit`.
double FrequencyMhz(double wavelength, LengthUnit unit);

enum class Field {
    None, // no one box: the inputs together
    Diameter,
    Depth,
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
