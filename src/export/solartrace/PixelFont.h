// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A 5 x 7 pixel font for the labels of pictures drawn without Qt: digits,
// the sign, the decimal point and the letters of the units.
#include <string_view>

#include "export/png/PngWriter.h"

namespace quorvane::solartrace {

// Width in pixels of `text` at `scale` (6 pixels a character, times scale).
int TextWidth(std::string_view text, int scale);

// Draws `text` with its top left corner at (x, y); characters the font does
// not hold are left blank.
void DrawText(png::Image& image, int x, int y, std::string_view text, png::Rgb colour, int scale);

} // namespace quorvane::solartrace
