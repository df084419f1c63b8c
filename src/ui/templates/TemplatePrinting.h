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

// Paints every page on `printer` (one job); raises RuntimeError when the
// printer fails. Returns the number of pages.
int PaintTiledTemplate(QPrinter& printer, const templates::TemplateDrawing& drawing,
                       const templates::PageTiling& tiling);

// The Print button: the default printer (no printer dialog), the pages,
// then "Printout is completed!"; failures and a missing printer go to the
// error box.
void PrintTiledTemplate(const templates::TemplateDrawing& drawing,
                        const templates::PageTiling& tiling);

} // namespace quorvane
