// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Build Templates window's three saves, through the program's save
// sequence (folder, name, write, "View Saved File?"): the drawing at true
// size as SVG or DXF, or tiled over pages as PDF, byte for byte what
// `quorvane-cli petals` and `ribs` write for the same choices.
#include <QString>

#include "templates/PageTiling.h"
#include "templates/TemplateDrawing.h"

namespace quorvane {

class MainWindowAccess;

enum class TemplateFile { Svg, Dxf, Pdf };

// ".svg", ".dxf", ".pdf".
QString TemplateFileExtension(TemplateFile file);

// The file's bytes.
std::string TemplateFileBytes(TemplateFile file, const templates::TemplateDrawing& drawing,
                              const templates::PageTiling& tiling);

// The name box's default text without its extension: the part, then the
// dish's diameter and its depth (or f/D) as the window's boxes hold them,
// with the unit: "Gore Petals 12 Diameter 1000 mm f-D 0.4" (a file name
// holds no '/').
QString TemplateFileStem(const QString& partName, const QString& diameterText,
                         const QString& secondText, bool byDepth, const QString& unit);

// Runs the save sequence for the part: `stem` plus the extension is the
// default name, and the confirmation names `partDescription` ("the
// template of 12 gore petals").
void SaveTemplateFile(MainWindowAccess& main, TemplateFile file, const QString& stem,
                      const QString& partDescription, const templates::TemplateDrawing& drawing,
                      const templates::PageTiling& tiling);

} // namespace quorvane
