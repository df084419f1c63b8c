// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the dish-performance figures share: the frequency of a wavelength,
// the fields their refusals name, and typed numbers read into values. A
// refusal is a value with a clear message and the field it is about, so a
// window can point at the box and the command line can print the message.
#include <optional>
#include <string>
#include <string_view>

#include "core/Length.h"
#include "core/Refusal.h"

namespace quorvane::performance {

// Lengths are in the program's one unit vocabulary (mm, cm, m, in); the
// wavelength of a frequency is quorvane::Wavelength.
using quorvane::LengthUnit;
using quorvane::LengthUnitSymbol;
using quorvane::MillimetresPer;

// The decimals that show a length in `unit` as finely as
// `millimetreDecimals` show millimetres (quorvane::LengthDecimals).
using quorvane::LengthDecimals;

// The frequency (MHz) whose wavelength is `wavelength` in `unit`.
double FrequencyMhz(double wavelength, LengthUnit unit);

// A refusal names its field by the command line's option ("freq", "rms");
// the window maps the names onto its boxes. Refusals and results are the
// program's one kind: quorvane::Refusal and quorvane::Outcome.
using quorvane::Outcome;
using quorvane::Refusal;
using Field = std::string;
namespace field {
inline const Field kNone;                    // the inputs together, no one box
inline const Field kDiameter = "diameter";   // --diameter
inline const Field kDepth = "depth";         // --depth
inline const Field kFocalRatio = "fd";       // --fd
inline const Field kFrequency = "freq";      // --freq
inline const Field kFeedExponent = "feed_n"; // --feed-n
inline const Field kEdgeTaper = "edge_taper";
inline const Field kTaperAngle = "at_angle";
inline const Field kSurfaceRms = "rms";
inline const Field kPieceCount = "pieces"; // the petals or segments a surface is built of
inline const Field kBlockage = "blockage";
inline const Field kDefocus = "defocus";
inline const Field kCanDiameter = "can_diameter";
inline const Field kFacetWidth = "facet_width";
} // namespace field

// A refusal of `field` with its message, and the accepted range where the
// refusal is about one.
inline Refusal Refuse(const Field& field, std::string message) {
    return Refusal{field, std::move(message), std::nullopt, std::nullopt};
}
inline Refusal Refuse(const Field& field, std::string message, double lowest, double highest) {
    return Refusal{field, std::move(message), lowest, highest};
}

// A typed number, read with the program's rules for numeric texts and the
// given decimal separator. An empty (or blank) text gives `fallback` when
// there is one; otherwise, and for any text that is not a number, the
// refusal "Please enter a number for the <what>.".
Outcome<double> ReadNumber(std::string_view text, const std::string& what, const Field& field,
                           char separator, std::optional<double> fallback = std::nullopt);

// A number text with exactly `decimals` decimals ("94.0"), rounded to
// nearest; the process locale plays no part.
std::string FixedNumber(double value, int decimals, char separator = '.');

// A number text for messages: up to `decimals` decimals, trailing zeros and
// a trailing separator dropped ("94", "71.9", "0.25").
std::string ShortNumber(double value, int decimals, char separator = '.');

} // namespace quorvane::performance
