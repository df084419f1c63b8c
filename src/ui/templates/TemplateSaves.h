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

// `partName` starts the name box's default text ("Gore Petals 12"), which
// goes on with the dish's diameter and depth (or f/D) texts as the window
// holds them: "Gore Petals 12 Diameter 1000 Depth 0.4.svg".
void SaveTemplateFile(MainWindowAccess& main, TemplateFile file, const QString& partName,
                      const QString& diameterText, const QString& depthText,
                      const templates::TemplateDrawing& drawing,
                      const templates::PageTiling& tiling);

} // namespace quorvane
