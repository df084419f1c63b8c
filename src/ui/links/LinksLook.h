// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Units, colours and fonts shared by the websites panel and the About window.
// Places and sizes are kept in twips as the layout tables give them and
// turned into the nearest pixels (ui/common/Twips.h).
#include <QColor>
#include <QFont>
#include <cstdint>

#include "ui/common/Twips.h"

class QWidget;

namespace quorvane::links {

// A colour number 0x00BBGGRR (red in the lowest byte).
constexpr QRgb BgrToRgb(std::uint32_t bgr) {
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline QColor ProgramColor(std::uint32_t bgr) {
    return QColor(BgrToRgb(bgr));
}

// The desktop colours the two windows use, taken from the widget's palette:
// the window background (system colour 5) and the caption text (system
// colour 9), which is light on every common desktop.
QColor WindowBackgroundColor(const QWidget& w);
QColor CaptionTextColor(const QWidget& w);

// The classic dialog sans-serif at the given size, with the nearest installed
// family standing in for it.
QFont DialogFont(double pointSize, bool bold = false, bool underline = false);

} // namespace quorvane::links
