// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every number text the program shows or writes is made here. The decimal
// separator is always a parameter; nothing reads the process locale.
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// At most 15 significant digits, trailing zeros dropped, exponent form
// ("1E-05", "1E+15") below 1e-4 and from 1e15 on.
std::string GeneralNumberText(double value, char separator);

// GeneralNumberText with a blank in front of a value that is not negative
// and a blank behind: " 24 ", "-24 ".
std::string PrintNumberText(double value, char separator);

// The same texts appended to `out` (for long files).
void AppendGeneralNumberText(std::string& out, double value, char separator);
void AppendPrintNumberText(std::string& out, double value, char separator);

// Room for any of the number texts made here up to the general form's
// largest ("-1.23456789012345E-308") and the print form around it.
inline constexpr int kNumberTextRoom = 32;
// The same texts written from `out` on, which has room for kNumberTextRoom
// characters; return their length (for files written a row at a time).
int WriteGeneralNumberText(double value, char separator, char* out);
int WritePrintNumberText(double value, char separator, char* out);

// The fixed forms "0.00", "00.00", "0.0" and "0": halves away from zero,
// decided on the value's 15-significant-digit decimal form, so a typed 2.675
// gives "2.68". A negative value that rounds to zero shows without a sign.
std::string FormatFixed00(double value, char separator);   // "0.00"
std::string FormatFixed0000(double value, char separator); // "00.00"
std::string FormatFixed0(double value, char separator);    // "0.0"
std::string FormatWhole(double value);                     // "0"
// The same fixed form with `decimals` decimals (0 to 15): 2 gives FormatFixed00.
std::string FormatFixedDecimals(double value, int decimals, char separator);
// The "0.00" form written into `out`, reusing its storage (for long tables).
void FormatFixed00Into(std::string& out, double value, char separator);
// The "0.00" form into a buffer of at least 32 characters; returns the length,
// or -1 when the value needs FormatFixed00Into (very large, or near a half).
int FormatFixed00Chars(double value, char separator, char* out);
// The same written right-aligned: the text ends just before `end`, with room
// for 24 characters before it.
int FormatFixed00Backward(double value, char separator, char* end);

// Exactly `decimals` decimals ("94.0"), rounded to nearest on the value as
// stored (std::to_chars); a negative value that rounds to zero shows without
// a sign. For drawing files and the performance figures.
std::string FixedDecimalsText(double value, int decimals, char separator);
// FixedDecimalsText with trailing zeros and a trailing separator dropped
// ("94", "71.9", "0.25").
std::string ShortDecimalsText(double value, int decimals, char separator);
// A fixed-decimals text with its trailing zeros and a trailing separator
// dropped ("10.500" -> "10.5", "3.000" -> "3"); a text without the
// separator stays as it is.
std::string WithoutTrailingZeros(std::string text, char separator);

// At most `digits` significant digits (1 to 17), trailing zeros dropped, the
// exponent form ("1.5e-05", "1.23457e+06") below 1e-4 and from 10^digits on:
// std::to_chars's general form, rounded to nearest on the value as stored.
// For refusal limits and the sizes they are rounded to.
std::string SignificantDigitsText(double value, int digits, char separator);

// Nearest whole number, an exact half to the even neighbour (12.5 -> 12).
double RoundHalfEven(double value);

// A numeric text: optional blanks around it, an optional sign, digits with
// at most one decimal separator (at least one digit in all), an optional
// exponent ("E" or "e", optional sign, digits). Empty, non-finite and
// anything else are not numeric.
std::optional<double> ParseNumericText(std::string_view text, char separator);
bool IsNumericText(std::string_view text, char separator);

// A numeric text converted to a whole number (half to even). Raises the
// type-mismatch error for a text that is not numeric and the overflow error
// beyond the 32-bit range.
long ToWholeNumber(std::string_view text, char separator);

// A numeric text read as a real number; raises the type-mismatch error for a
// text that is not numeric.
double ToRealNumber(std::string_view text, char separator);

// Blanks removed at both ends (the program's Trim: spaces only).
std::string_view TrimBlanks(std::string_view text);

} // namespace quorvane
