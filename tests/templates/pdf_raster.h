// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading back a page that pdftoppm rasterised: the grey pixels of a PGM
// file, and the longest dark run in a window of it (a line's length).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace quorvane::test {

struct Raster {
    int width = 0, height = 0;
    std::string pixels; // one grey byte per pixel
};

// A binary PGM ("P5") as pdftoppm -gray writes it.
inline Raster ReadPgm(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    Raster r;
    in >> magic >> r.width >> r.height >> maxval;
    in.get();
    r.pixels.resize(static_cast<size_t>(r.width) * r.height);
    in.read(r.pixels.data(), static_cast<std::streamsize>(r.pixels.size()));
    return r;
}

// The longest run of dark pixels along a row (or a column) of the window
// [x0, x1) x [y0, y1).
inline int LongestRun(const Raster& r, bool rows, int x0, int y0, int x1, int y1) {
    int best = 0;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, r.width), y1 = std::min(y1, r.height);
    const int outer0 = rows ? y0 : x0, outer1 = rows ? y1 : x1;
    const int inner0 = rows ? x0 : y0, inner1 = rows ? x1 : y1;
    for (int a = outer0; a < outer1; ++a) {
        int run = 0;
        for (int b = inner0; b < inner1; ++b) {
            const int x = rows ? b : a, y = rows ? a : b;
            const bool dark = static_cast<unsigned char>(r.pixels[y * r.width + x]) < 128;
            run = dark ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

} // namespace quorvane::test
