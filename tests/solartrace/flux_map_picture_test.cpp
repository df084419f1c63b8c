// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The PNG encoder and the flux map picture, read back by ImageMagick's
// `stream` (an independent PNG decoder) as raw RGB bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/png/PngWriter.h"
#include "export/solartrace/FluxMapPicture.h"

using namespace quorvane;

namespace {

// The RGB bytes ImageMagick decodes from `png`, or nothing when it cannot.
std::string DecodedByImageMagick(const std::string& png) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string stem = (dir / ("quorvane_png_" + std::to_string(getpid()))).string();
    {
        std::ofstream f(stem + ".png", std::ios::binary);
        f << png;
    }
    const std::string command = "/usr/bin/stream -map rgb -storage-type char '" + stem + ".png' '" +
                                stem + ".rgb' 2>/dev/null";
    std::string bytes;
    if (std::system(command.c_str()) == 0) {
        std::ifstream f(stem + ".rgb", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), {});
    }
    std::filesystem::remove(stem + ".png");
    std::filesystem::remove(stem + ".rgb");
    return bytes;
}

bool HaveImageMagick() {
    return std::filesystem::exists("/usr/bin/stream");
}

} // namespace

// Every pixel comes back as written, in a picture whose rows are not a
// multiple of anything convenient.
TEST(PngWriter, ImageMagickReadsEveryPixelBack) {
    if (!HaveImageMagick())
        GTEST_SKIP() << "ImageMagick's stream is not installed";
    png::Image image(7, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            image.Set(x, y,
                      {static_cast<std::uint8_t>(37 * x), static_cast<std::uint8_t>(80 * y),
                       static_cast<std::uint8_t>(255 - 30 * x - y)});
    const std::string decoded = DecodedByImageMagick(png::EncodePng(image));
    ASSERT_EQ(decoded.size(), 7u * 3u * 3u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
            const std::size_t at = 3 * static_cast<std::size_t>(y * 7 + x);
            const png::Rgb p = image.At(x, y);
            EXPECT_EQ(static_cast<std::uint8_t>(decoded[at]), p.r);
            EXPECT_EQ(static_cast<std::uint8_t>(decoded[at + 1]), p.g);
            EXPECT_EQ(static_cast<std::uint8_t>(decoded[at + 2]), p.b);
        }
}

// The map's brightest cell is drawn in the peak's colour, an empty one in
// black, and the colour bar runs from the peak's colour at the top down to
// black.
TEST(FluxMapPicture, BrightestCellTakesThePeakColour) {
    solartrace::TraceResult result;
    result.fluxMap.cells = 4;
    result.fluxMap.side = 40;
    result.fluxMap.suns = {0, 0, 0, 0, 0, 100, 50, 0, 0, 50, 25, 0, 0, 0, 0, 0};
    result.peakConcentration = 100;
    result.receiverDiameter = 5;
    const png::Image image = solartrace::FluxMapPicture(result);
    // 400 pixels of map: 100 a cell, from (80, 40).
    auto centreOf = [&](int row, int column) {
        return image.At(80 + 100 * column + 50, 40 + 100 * row + 50);
    };
    const png::Rgb peak = solartrace::FluxColour(1.0);
    const png::Rgb peakSeen = centreOf(1, 1);
    EXPECT_EQ(peakSeen.r, peak.r);
    EXPECT_EQ(peakSeen.g, peak.g);
    EXPECT_EQ(peakSeen.b, peak.b);
    const png::Rgb empty = centreOf(0, 0);
    EXPECT_EQ(empty.r + empty.g + empty.b, 0);
    if (HaveImageMagick()) {
        EXPECT_EQ(DecodedByImageMagick(png::EncodePng(image)).size(),
                  3u * static_cast<std::size_t>(image.width * image.height));
    }
}

TEST(FluxMapPicture, RoundSteps) {
    struct Case {
        double span, step;
    };
    const Case cases[] = {{40, 10}, {35.52, 10}, {14.75, 5}, {7, 2}, {0.3, 0.1}, {38000, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        EXPECT_DOUBLE_EQ(solartrace::RoundStep(c.span), c.step);
    }
}

// A tick's label takes the separator given and as many decimals as the step.
TEST(FluxMapPicture, TickLabelsTakeTheSeparator) {
    struct Case {
        double value, step;
        char separator;
        const char* text;
    };
    const Case cases[] = {{0.5, 0.1, ',', "0,5"},    {-0.2, 0.1, '.', "-0.2"},
                          {0.25, 0.05, ',', "0,25"}, {1e-12, 0.1, ',', "0,0"},
                          {20, 10, ',', "20"},       {-1500, 500, ',', "-1500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(solartrace::ScaleTickText(c.value, c.step, c.separator), c.text);
    }
}

// The picture changes with the separator only where a label has decimals.
TEST(FluxMapPicture, SeparatorReachesTheScale) {
    solartrace::TraceResult result;
    result.fluxMap.cells = 2;
    result.fluxMap.suns = {0, 100, 50, 0};
    result.peakConcentration = 100;
    result.fluxMap.side = 0.4; // ticks every 0.1 mm
    EXPECT_NE(png::EncodePng(solartrace::FluxMapPicture(result, ',')),
              png::EncodePng(solartrace::FluxMapPicture(result, '.')));
    result.fluxMap.side = 40; // ticks every 10 mm
    EXPECT_EQ(png::EncodePng(solartrace::FluxMapPicture(result, ',')),
              png::EncodePng(solartrace::FluxMapPicture(result, '.')));
}
