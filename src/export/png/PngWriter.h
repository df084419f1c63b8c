// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture as 8-bit RGB pixels and its PNG file (ISO/IEC 15948): one IHDR,
// one IDAT of zlib-deflated rows (filter type 0), one IEND.
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::png {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct Image {
    Image(int width, int height, Rgb fill = {255, 255, 255})
        : width(width), height(height),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    void Set(int x, int y, Rgb colour) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = colour;
    }
    Rgb At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }

    int width;
    int height;
    std::vector<Rgb> pixels; // rows from the top, left to right
};

// The bytes of the PNG file.
std::string EncodePng(const Image& image);

} // namespace quorvane::png
