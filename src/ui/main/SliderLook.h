// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look and keys of the three input sliders (hscDiameter, hscDepth,
// hscSegments): narrow arrow buttons and a small thumb of fixed width, so
// that the thumb's place in the trough shows the value at a glance, and
// keys that move the value the way the arrow buttons do (Right, Up and
// Page Up increase it).
class QScrollBar;

namespace quorvane {

// Arrow buttons and thumb widths in pixels.
inline constexpr int kSliderArrowWidth = 10;
inline constexpr int kSliderThumbWidth = 6;

void GiveInputSliderLook(QScrollBar& slider);

} // namespace quorvane
