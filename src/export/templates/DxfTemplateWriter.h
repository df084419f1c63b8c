// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The template as a DXF drawing (R12 entities) in the drawing's unit, with
// $INSUNITS naming it: each cut outline one closed POLYLINE on the layer
// OUTLINE, the centre line, ticks and seams on GUIDES, the labels as TEXT
// on LABELS.
#include <iosfwd>

#include "templates/TemplateDrawing.h"

namespace quorvane::templates {

inline constexpr const char* kDxfOutlineLayer = "OUTLINE";
inline constexpr const char* kDxfGuidesLayer = "GUIDES";
inline constexpr const char* kDxfLabelsLayer = "LABELS";

// The $INSUNITS code of a unit: 4 mm, 5 cm, 6 m, 1 in.
int DxfUnitsCode(LengthUnit unit);

void WriteTemplateDxf(std::ostream& out, const TemplateDrawing& drawing);

} // namespace quorvane::templates
