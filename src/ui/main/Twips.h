#pragma once
// Places and sizes of the main window's controls are given in twips
// (1/1440 inch) and shown at 96 dots per inch: 15 twips to the pixel. Qt's
// high-dpi scaling takes it from there.
#include <QRect>
#include <QSize>

namespace quorvane {

inline constexpr int kTwipsPerPixel = 15;

// The window's outer size, and its client area below the menu bar: the
// outer size less a fixed dialog frame (3 pixels a side), the title bar
// (19 pixels) and the menu bar (20 pixels).
inline constexpr int kWindowWidthTwips = 11310;
inline constexpr int kWindowHeightTwips = 4935;
inline constexpr int kClientWidthTwips = kWindowWidthTwips - 2 * 3 * kTwipsPerPixel;
inline constexpr int kClientHeightTwips = kWindowHeightTwips - (2 * 3 + 19 + 20) * kTwipsPerPixel;
inline constexpr int kPicture1SizeTwips = 4140;

constexpr int Twips(int twips) {
    return twips / kTwipsPerPixel;
}
inline QRect TwipsRect(const QRect& r) {
    return QRect(Twips(r.x()), Twips(r.y()), Twips(r.width()), Twips(r.height()));
}
inline QSize TwipsSize(int w, int h) {
    return QSize(Twips(w), Twips(h));
}

} // namespace quorvane
