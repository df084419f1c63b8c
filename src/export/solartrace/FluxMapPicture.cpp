// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/solartrace/FluxMapPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "PixelFont.h"
#include "core/NumberText.h"

namespace quorvane::solartrace {

namespace {

constexpr png::Rgb kInk{40, 40, 40};
constexpr png::Rgb kWhite{255, 255, 255};
constexpr int kFont = 2; // font scale: characters 10 x 14 pixels
constexpr int kMapPixels = 400;

void Rectangle(png::Image& image, int x0, int y0, int x1, int y1, png::Rgb colour) {
    for (int x = x0; x <= x1; ++x) {
        image.Set(x, y0, colour);
        image.Set(x, y1, colour);
    }
    for (int y = y0; y <= y1; ++y) {
        image.Set(x0, y, colour);
        image.Set(x1, y, colour);
    }
}

} // namespace

std::string ScaleTickText(double value, double step, char separator) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return FixedDecimalsText(std::abs(value) < step * 1e-6 ? 0.0 : value, decimals, separator);
}

png::Rgb FluxColour(double share) {
    struct Stop {
        double at;
        double r, g, b;
    };
    static const Stop kStops[] = {{0.0, 0, 0, 0},
                                  {0.25, 70, 20, 140},
                                  {0.5, 200, 40, 90},
                                  {0.75, 250, 150, 30},
                                  {1.0, 255, 255, 200}};
    share = std::clamp(share, 0.0, 1.0);
    for (std::size_t i = 1; i < std::size(kStops); ++i) {
        if (share <= kStops[i].at) {
            const Stop& a = kStops[i - 1];
            const Stop& b = kStops[i];
            const double w = (share - a.at) / (b.at - a.at);
            auto mix = [w](double p, double q) {
                return static_cast<std::uint8_t>(std::lround(p + w * (q - p)));
            };
            return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
        }
    }
    return {255, 255, 200};
}

double RoundStep(double span) {
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough * 0.999)
            return m * power;
    return 10 * power;
}

namespace {

// Where the parts of the picture lie, in pixels: the map's square from
// (left, top) with `side` pixels a side, `px` a cell, and the colour bar.
struct PictureLayout {
    int px = 1, side = 0;
    int left = 80, top = 40, barGap = 30, barWidth = 24;
    double centre = 0;      // the map's middle, from its left and top
    double pixelsPerMm = 0; // along the map
    int BarLeft() const { return left + side + barGap; }
};

PictureLayout LayoutOf(const FluxMap& map) {
    PictureLayout l;
    const int cells = std::max(map.cells, 1);
    l.px = std::max(1, kMapPixels / cells);
    l.side = cells * l.px;
    l.centre = l.side / 2.0;
    l.pixelsPerMm = map.side > 0 ? l.side / map.side : 0;
    return l;
}

// The map, cell by cell, from +y at the top.
void PaintMap(png::Image& image, const PictureLayout& l, const FluxMap& map, double peak) {
    for (int row = 0; row < map.cells; ++row)
        for (int column = 0; column < map.cells; ++column) {
            const png::Rgb colour = FluxColour(peak > 0 ? map.At(row, column) / peak : 0);
            for (int dy = 0; dy < l.px; ++dy)
                for (int dx = 0; dx < l.px; ++dx)
                    image.Set(l.left + column * l.px + dx, l.top + row * l.px + dy, colour);
        }
}

// The receiver's outline, dotted in white where it lies on the map, and the
// map's frame.
void PaintReceiver(png::Image& image, const PictureLayout& l, double receiverDiameter) {
    const double radius = receiverDiameter / 2 * l.pixelsPerMm;
    const int marks = std::max(64, static_cast<int>(8 * radius));
    for (int i = 0; i < marks; ++i) {
        const double a = 6.283185307179586 * i / marks;
        const int x = l.left + static_cast<int>(std::floor(l.centre + radius * std::cos(a)));
        const int y = l.top + static_cast<int>(std::floor(l.centre - radius * std::sin(a)));
        if (x >= l.left && x < l.left + l.side && y >= l.top && y < l.top + l.side)
            image.Set(x, y, kWhite);
    }
    Rectangle(image, l.left - 1, l.top - 1, l.left + l.side, l.top + l.side, kInk);
}

// The scale in mm, under the map and beside it.
void PaintMmScale(png::Image& image, const PictureLayout& l, double mapSide, char separator) {
    const int left = l.left, top = l.top, side = l.side;
    const double step = RoundStep(mapSide);
    const double half = mapSide / 2;
    for (double v = -std::floor(half / step) * step; v <= half + 1e-9 * step; v += step) {
        const int at = static_cast<int>(std::lround(l.centre + v * l.pixelsPerMm));
        for (int k = 0; k < 6; ++k) {
            image.Set(left + at, top + side + 1 + k, kInk);
            image.Set(left - 2 - k, top + side - at, kInk);
        }
        const std::string text = ScaleTickText(v, step, separator);
        DrawText(image, left + at - TextWidth(text, kFont) / 2, top + side + 12, text, kInk, kFont);
        DrawText(image, left - 10 - TextWidth(text, kFont), top + side - at - 7, text, kInk, kFont);
    }
    DrawText(image, left + side / 2 - TextWidth("mm", kFont) / 2, top + side + 36, "mm", kInk,
             kFont);
}

// The colour bar beside the map, with its scale in suns up to the peak.
void PaintColourBar(png::Image& image, const PictureLayout& l, double peak, char separator) {
    const int barLeft = l.BarLeft(), top = l.top, side = l.side, barWidth = l.barWidth;
    for (int y = 0; y < side; ++y) {
        const png::Rgb colour = FluxColour(1.0 - (y + 0.5) / side);
        for (int x = 0; x < barWidth; ++x)
            image.Set(barLeft + x, top + y, colour);
    }
    Rectangle(image, barLeft - 1, top - 1, barLeft + barWidth, top + side, kInk);
    if (peak > 0) {
        const double sunStep = RoundStep(peak);
        for (double v = 0; v <= peak * (1 + 1e-9); v += sunStep) {
            const int y = top + side - static_cast<int>(std::lround(v / peak * side));
            for (int k = 0; k < 5; ++k)
                image.Set(barLeft + barWidth + 1 + k, y, kInk);
            DrawText(image, barLeft + barWidth + 10, y - 7, ScaleTickText(v, sunStep, separator),
                     kInk, kFont);
        }
    }
    DrawText(image, barLeft, top - 24, "suns", kInk, kFont);
}

} // namespace

png::Image FluxMapPicture(const TraceResult& result, char separator) {
    const PictureLayout l = LayoutOf(result.fluxMap);
    png::Image image(l.BarLeft() + l.barWidth + 110, l.top + l.side + 70);
    PaintMap(image, l, result.fluxMap, result.peakConcentration);
    PaintReceiver(image, l, result.receiverDiameter);
    PaintMmScale(image, l, result.fluxMap.side, separator);
    PaintColourBar(image, l, result.peakConcentration, separator);
    return image;
}

} // namespace quorvane::solartrace
