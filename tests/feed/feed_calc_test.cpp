// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two feed calculations, their input checks and their result texts.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "core/RuntimeError.h"
#include "feed/CentredFeed.h"
#include "feed/FeedMath.h"
#include "feed/OffsetFeed.h"
#include "test_support.h"

using namespace quorvane;
using quorvane::test::ExpectRuntimeError;
using quorvane::test::SplitLines;
using namespace quorvane::feed;

namespace {

const std::vector<std::string> kExampleLines = {
    "f/D = 0.68",
    "Focal Length = 409.09 mm.",
    "Illumination angle for feed = 80.5 degrees",
    "Space attenuation = 1.10 dB ",
    "Desired taper = 8.90 db for 10 dB edge illumination",
    "A simple feed horn would have a diameter of 1.41 wavelengths for a 3 dB beamwidth of 46.75 "
    "degrees",
    "Gain at 50% efficiency = 20.74 dBi",
};

} // namespace

TEST(Feed, CentredResultTexts) {
    struct Case {
        const char* name;
        CentredTexts texts;
        InputMode mode;
        LengthUnit unit;
        char separator;
        std::map<int, std::string> lines; // line index -> expected text
        double depth;                     // expected Depth afterwards
        double fOverD;                    // expected FeedFOverD afterwards
    };
    std::map<int, std::string> all;
    for (int i = 0; i < 7; ++i)
        all[i] = kExampleLines[static_cast<size_t>(i)];
    const Case cases[] = {
        {"example",
         {"2450", "600", "55"},
         InputMode::DiameterDepth,
         LengthUnit::Millimetre,
         '.',
         all,
         55,
         0.681818181818182},
        {"same dish as f/D",
         {"2450", "600", "0.681818"},
         InputMode::DiameterFocalRatio,
         LengthUnit::Millimetre,
         '.',
         all,
         55.0000146667,
         0.681818},
        {"f/D 0.25 gives a half circle",
         {"2450", "600", "0.25"},
         InputMode::DiameterFocalRatio,
         LengthUnit::Millimetre,
         '.',
         {{2, "Illumination angle for feed = 180.0 degrees"}},
         150,
         0.25},
        {"f/D 0.18 still succeeds beyond 180 degrees",
         {"2450", "600", "0.18"},
         InputMode::DiameterFocalRatio,
         LengthUnit::Millimetre,
         '.',
         {{2, "Illumination angle for feed = 217.0 degrees"}},
         208.333333333,
         0.18},
        {"inches",
         {"2450", "24", "2.5"},
         InputMode::DiameterDepth,
         LengthUnit::Inch,
         '.',
         {{0, "f/D = 0.60"},
          {1, "Focal Length = 14.40 in."},
          {6, "Gain at 50% efficiency = 20.88 dBi"}},
         2.5,
         0.6},
        {"comma separator",
         {"2450", "600", "55"},
         InputMode::DiameterDepth,
         LengthUnit::Millimetre,
         ',',
         {{0, "f/D = 0,68"}, {1, "Focal Length = 409,09 mm."}, {3, "Space attenuation = 1,10 dB "}},
         55,
         0.681818181818182},
        {"typed with a comma",
         {"2450", "600", "0,681818"},
         InputMode::DiameterFocalRatio,
         LengthUnit::Millimetre,
         ',',
         {{6, "Gain at 50% efficiency = 20,74 dBi"}},
         55.0000146667,
         0.681818},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double depth = -1, fOverD = -1;
        auto out = RunCentredFeed(c.texts, c.mode, c.unit, {depth, fOverD}, c.separator);
        ASSERT_FALSE(out.refusal);
        auto lines = SplitLines(out.values.resultText);
        ASSERT_EQ(lines.size(), 7u) << out.values.resultText;
        for (const auto& [index, text] : c.lines)
            EXPECT_EQ(lines[static_cast<size_t>(index)], text);
        EXPECT_NEAR(depth, c.depth, 1e-9);
        EXPECT_NEAR(fOverD, c.fOverD, 1e-14);
    }
}

TEST(Feed, CentredExampleIntermediateValues) {
    double depth = 0, fOverD = 0;
    auto v = CalculateCentredFeed(2450, 600, 55, InputMode::DiameterDepth, LengthUnit::Millimetre,
                                  {depth, fOverD}, '.');
    EXPECT_NEAR(v.wavelength, 122.364, 5e-4);
    EXPECT_NEAR(v.focalLength, 409.0909, 5e-5);
    EXPECT_EQ(v.resultText.substr(v.resultText.size() - 3),
              "dBi"); // no line end after the last line
    EXPECT_EQ(fOverD, 409.09090909090907 / 600);
}

TEST(Feed, CentredFailuresKeepWhatWasAssigned) {
    struct Case {
        const char* name;
        CentredTexts texts;
        InputMode mode;
        int number;
        double depth;  // Depth afterwards
        double fOverD; // FeedFOverD afterwards (-1: untouched)
    };
    const Case cases[] = {
        {"f/D 0.15: taper below 0",
         {"2450", "600", "0.15"},
         InputMode::DiameterFocalRatio,
         errors::kInvalidArgument,
         250,
         0.15},
        {"depth 0", {"2450", "600", "0"}, InputMode::DiameterDepth, errors::kDivisionByZero, 0, -1},
        {"f/D 0",
         {"2450", "600", "0"},
         InputMode::DiameterFocalRatio,
         errors::kDivisionByZero,
         -1,
         0},
        {"frequency 0",
         {"0", "600", "55"},
         InputMode::DiameterDepth,
         errors::kDivisionByZero,
         -1,
         -1},
        {"diameter 0",
         {"2450", "0", "55"},
         InputMode::DiameterDepth,
         errors::kDivisionByZero,
         55,
         -1},
        {"out of range",
         {"2450", "1e300", "1e-300"},
         InputMode::DiameterDepth,
         errors::kOverflow,
         1e-300,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double depth = -1, fOverD = -1;
        if (auto e = ExpectRuntimeError(c.number, [&] {
                RunCentredFeed(c.texts, c.mode, LengthUnit::Millimetre, {depth, fOverD}, '.');
            })) {
            const std::string suffix = "\r\n\r\nPlease Verify the the Dimensions";
            ASSERT_GT(e->Description().size(), suffix.size());
            EXPECT_EQ(e->Description().substr(e->Description().size() - suffix.size()), suffix);
            EXPECT_EQ(e->Description().find("inf"), std::string::npos);
        }
        EXPECT_EQ(depth, c.depth);
        EXPECT_EQ(fOverD, c.fOverD);
    }
}

TEST(Feed, CentredChecksInOrder) {
    struct Case {
        CentredTexts texts;
        InputMode mode;
        const char* text; // nullptr: accepted
        int box;
    };
    const Case cases[] = {
        {{"abc", "x", "y"},
         InputMode::DiameterDepth,
         "Non-numeric input for Frequency",
         kCentredFrequency},
        {{"2450", "", "55"},
         InputMode::DiameterDepth,
         "Non-numeric input for Diameter",
         kCentredDiameter},
        {{"2450", "600", "5 5"},
         InputMode::DiameterDepth,
         "Non-numeric input for Depth",
         kCentredDepth},
        {{"2450", "600", ""},
         InputMode::DiameterFocalRatio,
         "Non-numeric input for f/D",
         kCentredDepth},
        {{" 2450 ", "-600", "1e1"}, InputMode::DiameterDepth, nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.frequency + "|" + c.texts.diameter + "|" + c.texts.depth);
        auto m = CheckCentredTexts(c.texts, c.mode, '.');
        if (!c.text) {
            EXPECT_FALSE(m);
            continue;
        }
        ASSERT_TRUE(m);
        EXPECT_EQ(m->message, c.text);
        EXPECT_EQ(m->caption, "Please enter ONLY numeric values");
        EXPECT_EQ(m->box, c.box);
        EXPECT_TRUE(m->selectAll);
    }
    double depth = 7, fOverD = 7;
    auto refused = RunCentredFeed({"2450", "x", "55"}, InputMode::DiameterDepth,
                                  LengthUnit::Millimetre, {depth, fOverD}, '.');
    EXPECT_TRUE(refused.refusal);
    EXPECT_EQ(depth, 7);
    EXPECT_EQ(fOverD, 7);
    auto none = NoUnitsSelectedMessage();
    EXPECT_EQ(none.message,
              "You did not select Units: Inches or Millimeters\r\nMillimeters will be selected");
    EXPECT_EQ(none.caption, "No Units Selected");
}

TEST(Feed, SharedFunctions) {
    struct Case {
        double y, x, expected;
    };
    const Case cases[] = {
        {1, 1, kPi / 4 - 0.0},
        {1, 0, kPi / 2},
        {-1, 0, -kPi / 2},
        {0, 0, 0},
        {0, -1, 0},
        {1, -1, kPi - std::atan(1.0)},
        {-1, -1, -(kPi - std::atan(1.0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "," + std::to_string(c.x));
        EXPECT_NEAR(Atan2(c.y, c.x), c.expected, 1e-15);
    }
    EXPECT_EQ(ArcSin(1.0), 1.5707963267949);
    EXPECT_EQ(ArcSin(-1.0), -1.5707963267949);
    EXPECT_NEAR(ArcSin(0.5), std::asin(0.5), 1e-15);
    EXPECT_NEAR(Log10(1000), 3, 1e-15);
    for (double bad : {1.0000001, -2.0}) {
        SCOPED_TRACE(bad);
        ExpectRuntimeError(errors::kInvalidArgument, [&] { ArcSin(bad); });
    }
    for (double bad : {0.0, -1.0}) {
        SCOPED_TRACE(bad);
        ExpectRuntimeError(errors::kInvalidArgument, [&] { Log10(bad); });
    }
}

namespace {

const char* kSampleText =
    "The Focal Length is 572.23 mm.\r\n\r\n"
    "This offset reflector is a section of a full parabola with a diameter of 659.21 mm whose "
    "vertex is "
    "at the bottom edge of the offset reflector. The full parabola has an f/D = 0.87, which "
    "determines "
    "criticality of focal length.\r\n\r\n"
    "The focal point of the dish is 572.23 mm from the bottom edge of the reflector and 619.69 mm "
    "from "
    "the top edge of the reflector.\r\n\r\n"
    "For operation with the main beam on the horizon with the feed at the bottom, the dish must be "
    "tilted forward so that the large axis is 81.81 degrees above horizontal.\r\n\r\n"
    "Illumination angle for feed = 32.13 degrees on the large axis and 21.94 degrees on the small "
    "axis. "
    "A feedhorn with a 3 dB beamwidth of 12.07 degrees is needed, equivalent to the feed for a "
    "conventional dish with f/D = 2.63.\r\n\r\n"
    "Gain at 50% efficiency = 13.11 dBi.If you do really well, you might get 60% efficiency for a "
    "gain = "
    "13.90 dBi.";

std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n\r\n", start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 4;
    }
    return out;
}

} // namespace

TEST(Feed, OffsetSampleDish) {
    double fOverD = -1;
    auto out = RunOffsetFeed({"2750", "333", "222", "11", "123"}, false, fOverD, '.');
    ASSERT_FALSE(out.refusal);
    const auto& v = out.values;
    EXPECT_EQ(v.resultText, kSampleText);
    EXPECT_EQ(v.search.iterations, 45);
    EXPECT_EQ(v.search.stop, SearchStop::WithinTolerance);
    EXPECT_NEAR(v.search.h, 0.0066, 5e-5);
    EXPECT_NEAR(fOverD, 0.868, 5e-4);
    EXPECT_EQ(fOverD, v.search.focalLength / v.fullDiameter);
    auto a = MakeOffsetAnnotationTexts(v, '.');
    EXPECT_EQ(a.topDistance, "--- 619.69 mm");
    EXPECT_EQ(a.bottomDistance, "--- 572.23 mm");
    EXPECT_EQ(a.lean, "8.2 degrees");
    auto comma = MakeOffsetAnnotationTexts(v, ',');
    EXPECT_EQ(comma.lean, "8,2 degrees");
}

TEST(Feed, OffsetDishes) {
    struct Case {
        const char* name;
        double f, large, small, depth, deepest;
        bool inches;
        long iterations;
        SearchStop stop;
        double h, hTolerance;
        std::map<int, std::string> paragraphs; // index -> a text the paragraph holds
    };
    const double in = 25.4;
    const auto sample = Paragraphs(kSampleText);
    const Case cases[] = {
        {"sample in inches",
         2750,
         333 / in,
         222 / in,
         11 / in,
         123 / in,
         true,
         45,
         SearchStop::WithinTolerance,
         0.0066,
         5e-5,
         {{0, "The Focal Length is 22.53 in."},
          {2, "The focal point of the dish is 22.53 in from the bottom edge of the reflector and "
              "24.40 in "},
          {3, sample[3]},
          {4, sample[4]},
          {5, sample[5]}}},
        {"circular rim: h stops changing",
         2450,
         600,
         600,
         50,
         300,
         false,
         51,
         SearchStop::Unchanged,
         -76.5,
         0.05,
         {{1, "This offset reflector is a section of a full parabola with a diameter of 1007.54 mm "
              "whose "
              "vertex is at the bottom edge"}}},
        {"longest-running dish found",
         2450,
         1e136,
         1e119,
         1e37,
         1e4,
         false,
         456,
         SearchStop::Unchanged,
         7.2999e20,
         1e17,
         {{1, "00.00 mm whose vertex is 0.00 mm behind and 729990498819551000000.00 mm below "
              "the bottom edge of the offset reflector. The full parabola has an f/D = 0.00,"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double fOverD = -1;
        auto v =
            CalculateOffsetFeed(c.f, c.large, c.small, c.depth, c.deepest, c.inches, fOverD, '.');
        EXPECT_EQ(v.search.iterations, c.iterations);
        EXPECT_EQ(v.search.stop, c.stop);
        EXPECT_NEAR(v.search.h, c.h, c.hTolerance);
        auto p = Paragraphs(v.resultText);
        ASSERT_EQ(p.size(), 6u);
        for (const auto& [index, part] : c.paragraphs)
            EXPECT_NE(p[static_cast<size_t>(index)].find(part), std::string::npos)
                << p[static_cast<size_t>(index)];
    }
}

TEST(Feed, OffsetEqualAxesStartFromAQuarterTurn) {
    auto s = SearchOffsetParabola(300, 300, 11, 123);
    EXPECT_EQ(s.theta0, 1.5707963267949);
}

TEST(Feed, OffsetSearchLimit) {
    // No dish runs into the limit (the longest found stops after 456
    // iterations); a tolerance that is never met shows where the search ends.
    auto s = SearchOffsetParabola(333, 222, 11, 123, {-1e300, kSearchIterationLimit});
    EXPECT_EQ(s.stop, SearchStop::IterationLimit);
    EXPECT_EQ(s.iterations, kSearchIterationLimit + 1);
    // Stopped by the limit, the tilt holds the last iteration's adjustment
    // while the parabola is the one computed at the tilt before it.
    auto ten = SearchOffsetParabola(333, 222, 11, 123, {kSearchTolerance, 10});
    auto nine = SearchOffsetParabola(333, 222, 11, 123, {kSearchTolerance, 9});
    EXPECT_EQ(ten.iterations, 11);
    EXPECT_EQ(ten.stop, SearchStop::IterationLimit);
    EXPECT_EQ(ten.x2, 333 * std::cos(nine.theta));
    EXPECT_EQ(ten.y2, 333 * std::sin(nine.theta));
    EXPECT_NE(ten.theta, nine.theta);
}

TEST(Feed, OffsetFailures) {
    struct Case {
        const char* name;
        double f, large, small, depth, deepest;
        int number;
        double fOverD; // FeedFOverD afterwards
    };
    const Case cases[] = {
        {"depth 0", 2750, 333, 222, 0, 123, errors::kDivisionByZero, 0},
        {"large axis 0", 2750, 0, 0, 11, 123, errors::kDivisionByZero, 0},
        {"frequency 0", 0, 333, 222, 11, 123, errors::kDivisionByZero, 0},
        {"small axis 0", 2750, 333, 0, 11, 123, errors::kDivisionByZero, -1},
        {"negative axes", 2750, -1, -2, 11, 123, errors::kInvalidArgument, 0},
        {"out of range", 2750, 1e200, 1e200, 1e200, 123, errors::kOverflow, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double fOverD = 0.5;
        if (auto e = ExpectRuntimeError(c.number, [&] {
                CalculateOffsetFeed(c.f, c.large, c.small, c.depth, c.deepest, false, fOverD, '.');
            })) {
            const std::string suffix =
                "\r\n\r\nPlease Verify the Dimensions that are entered into this program.";
            ASSERT_GT(e->Description().size(), suffix.size());
            EXPECT_EQ(e->Description().substr(e->Description().size() - suffix.size()), suffix);
        }
        if (c.fOverD >= 0)
            EXPECT_EQ(fOverD, c.fOverD);
        else
            EXPECT_NE(fOverD, 0.5); // set from the full parabola before the failure
    }
}

TEST(Feed, OffsetChecksInOrder) {
    struct Case {
        OffsetTexts texts;
        const char* text; // nullptr: accepted
        const char* caption;
        int box;
    };
    const char* numeric = "Please Enter Numeric Values Only";
    const Case cases[] = {
        {{"", "a", "b", "c", "d"},
         "A Non-Numeric Value was entered in the Frequency Textbox",
         numeric,
         kOffsetFrequency},
        {{"2750", "a", "222", "11", "123"},
         "A Non-Numeric Value was entered in the Large Axis Textbox",
         numeric,
         kOffsetLargeAxis},
        {{"2750", "333", "b", "11", "123"},
         "A Non-Numeric Value was entered in the Small Axis Textbox",
         numeric,
         kOffsetSmallAxis},
        {{"2750", "333", "222", "", "123"},
         "A Non-Numeric Value was entered in the Depth Textbox",
         numeric,
         kOffsetDepth},
        {{"2750", "333", "222", "11", "x"},
         "A Non-Numeric Value was entered in the Distance of deepest pt from bottom edge of lg "
         "axis "
         "Textbox",
         numeric,
         kOffsetDeepestPosition},
        {{"2750", "100", "222", "11", "x"},
         "A Non-Numeric Value was entered in the Distance of deepest pt from bottom edge of lg "
         "axis "
         "Textbox",
         numeric,
         kOffsetDeepestPosition},
        {{"2750", "99.5", "99.6", "11", "1"},
         "You entered a smaller value for the Large Axis than for the Small Axis",
         "Please Check the Entries for Lg and Sm Axes",
         -1},
        {{"2750", "300", "300", "11", "123"}, nullptr, nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.largeAxis + "|" + c.texts.smallAxis);
        auto m = CheckOffsetTexts(c.texts, '.');
        if (!c.text) {
            EXPECT_FALSE(m);
            continue;
        }
        ASSERT_TRUE(m);
        EXPECT_EQ(m->message, c.text);
        EXPECT_EQ(m->caption, c.caption);
        EXPECT_EQ(m->box, c.box);
        EXPECT_FALSE(m->selectAll);
    }
    double fOverD = 0.42;
    auto refused = RunOffsetFeed({"2750", "100", "222", "11", "123"}, false, fOverD, '.');
    EXPECT_TRUE(refused.refusal);
    EXPECT_EQ(fOverD, 0.42); // the values are not cleared for a refused input
}
