// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two print commands of the Print menu. Each asks for the desktop's
// default printer (no printer dialog), paints one page and ends the
// document. The painting works on any QPrinter, so a PDF printer shows
// exactly what a paper printer gets.
//
// Units: the geometry is worked out in twips (1/1440 inch) from the top-left
// corner of the printable area, then painted in device pixels.
#include "core/Parabola.h"

class QImage;
class QPrinter;

namespace quorvane {

class MainWindowAccess;

// "Print the Parabola Graphic": the persistent drawing on the default printer.
void PrintParabolaGraphic(MainWindowAccess& window);

// One page holding `picture` as large as fits with its aspect ratio kept,
// its top-left corner at the printable area's top-left corner: landscape
// when the picture is wider than tall, portrait otherwise. Failures go to
// the error box.
void PrintPictureToFitPage(QPrinter& printer, const QImage& picture);

// "Print Parabola Line Drawing": the hourglass, the line drawing of the
// point table on the default printer, "Printout is completed!".
void PrintParabola(MainWindowAccess& window);

// The painting itself; these throw RuntimeError instead of reporting.
void PaintPictureToFitPage(QPrinter& printer, const QImage& picture);
// The dish from `table` (left rim first), scaled so that its diameter fills
// the printable width (landscape) or, when the depth is at least the
// diameter, its depth fills the printable height (portrait); the vertex on
// the top edge, a dot at the focal point. The line is 2 and the dot 50
// pixels of a 96-dpi screen wide, scaled to the printer's resolution.
void PaintParabolaLineDrawing(QPrinter& printer, const PointTable& table, double focalLength);

} // namespace quorvane
