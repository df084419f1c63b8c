// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tiled printout of a template on the desktop's default printer: the
// same pages as the PDF file (tiles at 1:1, crop and registration marks,
// page labels, the calibration square), painted with QPainter on the
// whole sheet, so nothing is scaled to the printer's margins.
#include "templates/PageTiling.h"
#include "templates/TemplateDrawing.h"

class QPrinter;

namespace quorvane {

// Sets `printer` up for the tiled pages: paper, portrait, the whole sheet.
void PrepareTiledPrinter(QPrinter& printer, const templates::TemplateDrawing& drawing,
                         const templates::PageTiling& tiling);

// Paints the pages the printer's range asks for (every page when it asks
// for none) on `printer`, in one job; raises RuntimeError when the printer
// fails. Returns the number of pages painted.
long long PaintTiledTemplate(QPrinter& printer, const templates::TemplateDrawing& drawing,
                             const templates::PageTiling& tiling);

// The Print button: the print dialog (printer, copies, pages) on the
// default printer, or on none when there is no default printer, then the
// pages and "Printout is completed!"; a cancelled dialog prints nothing and
// says nothing. Failures, and no printer or file chosen in the dialog, go to
// the error box; a part of too many pages is refused in a message box.
void PrintTiledTemplate(const templates::TemplateDrawing& drawing,
                        const templates::PageTiling& tiling);

} // namespace quorvane
