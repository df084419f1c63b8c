// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed texts of the feed calculators: introductory texts, default file
// names and the result files' bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "feed/FeedTexts.h"

using namespace quorvane;
using namespace quorvane::feed;

namespace {

std::string ReadGolden(const std::string& name) {
    std::ifstream f(std::string(QUORVANE_FEED_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

} // namespace

TEST(Feed, DefaultFileNames) {
    EXPECT_EQ(CentredDefaultFileName("2450", "600", "55", InputMode::DiameterDepth),
              "Parabola Freq 2450 Diam 600 Depth 55.txt");
    EXPECT_EQ(CentredDefaultFileName("2450", "48", "0.5", InputMode::DiameterFocalRatio),
              "Parabola Freq 2450 Diam 48 f_over_D 0.5.txt");
    EXPECT_EQ(CentredDefaultFileName("", "", "", InputMode::DiameterDepth),
              "Parabola Freq  Diam  Depth .txt");
    EXPECT_EQ(OffsetDefaultFileName("2750", "333", "222", "11"),
              "Parabola Offset Freq 2750 LgDiam 333 SmDiam 222 Depth 11.txt");
}

TEST(Feed, IntroductoryTexts) {
    const std::string centred = CentredIntroText();
    EXPECT_EQ(
        centred.rfind("Enter the Frequency, Parabola Dimensions, and select the Units\r\n\r\n", 0),
        0u);
    EXPECT_NE(centred.find(std::string("\r\n\r\n") + kFeedReferenceAddress +
                           "\r\n\r\nThere is a link to this site on the \"Help > About\" form."),
              std::string::npos);
    EXPECT_EQ(centred.substr(centred.size() - 5), "form.");

    const std::string offset = OffsetIntroText();
    EXPECT_NE(offset.find("reflectors. This routine"), std::string::npos);
    // The three pieces of the middle sentence follow each other directly.
    EXPECT_NE(offset.find("the oval,and the depth"), std::string::npos);
    EXPECT_NE(offset.find("reflector,measured along"), std::string::npos);
    // The credit sentence is followed by one line end, then the address.
    EXPECT_NE(offset.find(std::string("here:\r\n") + kFeedReferenceAddress + "\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(offset.substr(offset.size() - 12), "\"About\" form"); // no closing parenthesis
    for (const auto& t : {centred, offset}) {
        EXPECT_NE(t.find("amateur antenna-design program"), std::string::npos);
        EXPECT_NE(t.substr(t.size() - 1), "\n");
    }
}

TEST(Feed, ResultFileBytes) {
    const std::string centredText =
        "f/D = 0.68\r\nFocal Length = 409.09 mm.\r\nIllumination angle for feed = 80.5 degrees\r\n"
        "Space attenuation = 1.10 dB \r\nDesired taper = 8.90 db for 10 dB edge illumination\r\n"
        "A simple feed horn would have a diameter of 1.41 wavelengths for a 3 dB beamwidth of "
        "46.75 "
        "degrees\r\nGain at 50% efficiency = 20.74 dBi";
    EXPECT_EQ(CentredResultFileBytes(
                  {"2450", "600", "mm.", 55, 600.0 * 600 / (16 * 55) / 600, centredText}, '.'),
              ReadGolden("centred_example.txt"));
    // Depth and f/D come from the shared values, with the decimal separator.
    auto bytes = CentredResultFileBytes({"2,5", "48", "in.", 6.125, 0.5, "x"}, ',');
    EXPECT_EQ(bytes, "Frequency\t2,5 MHz\r\nDiameter \t48 in.\r\nDepth    \t6,13 in.\r\n"
                     "f/D      \t0,5\r\n-------------------------\r\nx\r\n");
    // Characters outside ASCII are written as Windows-1252 bytes.
    auto latin = OffsetResultFileBytes({"2750", "333", "222", "11", "123", "mm.", "\xC2\xB0"});
    EXPECT_EQ(latin.substr(latin.size() - 3), "\xB0\r\n");
}
