// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The beam pattern's saves, through the program's save sequence (folder,
// name, write, confirmation): the plot as a PNG picture or an SVG drawing,
// or the pattern's table as CSV.
#include <QString>
#include <functional>

#include "performance/DishBudget.h"

class QPainter;
class QRect;

namespace quorvane {

namespace beampattern {
struct PatternResult;
}
class MainWindowAccess;

enum class PatternFile { Png, Svg, Csv };

// ".png", ".svg", ".csv".
QString PatternFileExtension(PatternFile file);

// The name box's default text: "Beam pattern 1000 mm at 2400 MHz.png".
QString PatternFileName(PatternFile file, const performance::BudgetInputs& dish, char separator);

// Paints the plot into the rectangle given (the picture's whole area).
using PatternPainter = std::function<void(QPainter& painter, const QRect& area)>;

// The plot as a PNG picture of 1100 x 720 pixels, its text 15 pixels high.
std::string PatternPictureBytes(const PatternPainter& paint);

struct PatternSave {
    PatternFile file = PatternFile::Png;
    const beampattern::PatternResult* result = nullptr;
    performance::BudgetInputs dish; // the dish the pattern belongs to
    bool polar = false;             // the SVG drawing as a polar plot
    char separator = '.';
    PatternPainter paint; // the plot, for the PNG picture
};

// The file's bytes.
std::string PatternFileBytes(const PatternSave& save);

// Runs the save sequence for the file.
void SavePatternFile(MainWindowAccess& main, const PatternSave& save);

} // namespace quorvane
