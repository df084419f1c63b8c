// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The offset dish's figures as the window and the command line show them:
// one row per figure (its JSON key, its name, its value and kind), the
// sentences that say what the measurements mean, and the note the
// offset-feed calculator shows beside its results for a dish whose vertex
// does not lie on its bottom edge.
#include <optional>
#include <string>
#include <vector>

#include "offsetdish/OffsetDish.h"

namespace quorvane::offsetdish {

enum class FigureKind { Length, Angle, Ratio, Plain };

struct FigureRow {
    const char* key;  // the JSON key
    std::string name; // as the table and the text show it
    double value = 0;
    FigureKind kind = FigureKind::Plain;
    std::string text; // FigureKind::Plain: the value as shown
};

// The geometry's rows, in the order of the JSON object.
std::vector<FigureRow> GeometryRows(const OffsetDishResult& result);

// The rows of the gain figures; empty without a frequency.
std::vector<FigureRow> GainRows(const OffsetDishResult& result, char separator);

// A value of a row as text: lengths with the decimals their unit needs
// (mm 1, cm 2, m 4, in 3), angles with 2, ratios with 3; no unit.
std::string ValueText(const FigureRow& row, LengthUnit unit, char separator);
std::string LengthText(double value, LengthUnit unit, char separator);

// What the clearance and the deepest-point check mean, one sentence each,
// then the warnings of the gain figures.
std::vector<std::string> Remarks(const OffsetDishResult& result, char separator);

// The request the offset-feed calculator's five boxes describe (lengths in
// inches or millimetres).
OffsetDishRequest RequestFromOffsetFeed(double frequencyMhz, double largeAxis, double smallAxis,
                                        double depth, double deepestPosition, bool inches);

// The note for the offset-feed calculator: present when these measurements,
// taken as a section of a paraboloid, put its vertex clearly away from the
// bottom edge where that calculation places it; it names the focal length
// found here.
std::optional<std::string> UnmodelledVertexNote(const OffsetDishRequest& request, char separator);

} // namespace quorvane::offsetdish
