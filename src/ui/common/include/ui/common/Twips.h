// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Places and sizes of the windows' controls are given in twips (1/1440 inch)
// and shown at 96 dots per inch: 15 twips to the pixel. Qt's high-dpi
// scaling takes it from there.
#include <QRect>
#include <QSize>

namespace quorvane {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
// Rounded to the nearest pixel (the websites panel and the About window).
constexpr int TwipsToNearestPixels(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}
inline QRect TwipsRect(const QRect& r) {
    return TwipsRect(r.x(), r.y(), r.width(), r.height());
}
inline QSize TwipsSize(int width, int height) {
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace quorvane
