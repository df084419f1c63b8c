// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The template as an SVG drawing at true size: width and height in mm, a
// viewBox in millimetres, a closed path per cut outline in the group
// "outline", the centre line, ticks and seams in the group "guides", the
// labels as text in the group "labels".
#include <iosfwd>

#include "templates/TemplateDrawing.h"

namespace quorvane::templates {

// The blank border around the part, so the outline's stroke is not cut off.
inline constexpr double kSvgBorderMm = 2;

void WriteTemplateSvg(std::ostream& out, const TemplateDrawing& drawing);

} // namespace quorvane::templates
