// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dish a Tools window or a template or performance command works on, as
// the user typed it: a diameter and either a depth or an f/D, decimal, in
// any unit, never rounded. One check turns it into the dish (in the
// diameter's unit) or the refusal of the field at fault; the same check
// stands behind the command line and the windows.
#include <optional>
#include <string>
#include <vector>

#include "core/Length.h"
#include "core/Parabola.h"
#include "core/Refusal.h"
#include "templates/DishProfile.h"

namespace quorvane::templates {

struct DishRequest {
    Length diameter;
    InputMode mode = InputMode::DiameterDepth;
    Length depth;          // InputMode::DiameterDepth
    double focalRatio = 0; // InputMode::DiameterFocalRatio
};

// The limits of a dish and of every other length the Tools take: a part a
// maker cuts, from a millimetre to a hundred metres across.
inline constexpr double kSmallestDishMillimetres = 1;
inline constexpr double kLargestLengthMillimetres = 100000;
inline constexpr double kSmallestFocalRatio = 0.01; // a dish 6.25 times as deep as wide
inline constexpr double kLargestFocalRatio = 100;

struct CheckedDish {
    Dish dish; // in `unit`
    LengthUnit unit = LengthUnit::Millimetre;
};

// The dish, or the refusal of its diameter ("diameter"), depth ("depth")
// or f/D ("fd"). The focal length is D^2 / (16 depth) or f/D times D.
Outcome<CheckedDish> CheckDishRequest(const DishRequest& request, char separator = '.');

// Any other length of the Tools (a hub, a thickness, a margin, a facet):
// refused when it is not finite or beyond kLargestLengthMillimetres either
// way. `what` names it in the message ("hub radius").
std::optional<Refusal> CheckLengthLimit(const Length& length, const std::string& field,
                                        const std::string& what, char separator = '.');

// The dish's second size in the other mode: the f/D of a depth, or the
// depth of an f/D (both D / (16 x the other)), for a window that switches
// between them; nullopt when the sizes give no dish.
std::optional<double> SecondSizeSwitched(double diameter, double second);

// The refusal of a text that is not a number: "Please enter a number for
// the diameter."
Refusal NotANumber(const std::string& field, const std::string& what);

// The straight segments a rib is ticked at: a whole number, as typed.
inline constexpr int kMostSegments = 2000;
Outcome<int> CheckSegmentCount(double count);

// The end points of `segments` equal straight segments across the diameter,
// as radii from one rim to the other: every diameter / segments.
std::vector<double> SegmentEndRadii(double diameter, int segments);

// A limit as a message shows it: at most six significant digits, no
// exponent below a million ("100000", "0.0393701", "3937"), rounded toward
// `direction` (+1 up for a lower limit, -1 down for an upper one, 0 to
// nearest), so that every limit shown is a value the check accepts.
std::string LimitText(double value, char separator = '.', int direction = 0);

} // namespace quorvane::templates
