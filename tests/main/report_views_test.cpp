// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coefficients, linear distance and volume views.
#include "core/ReportViews.h"
#include "main_window_fixture.h"

namespace quorvane::test {
namespace {

TEST_F(MainWindowTest, ReportViewsShowTheirTexts) {
    CalculateWith("100", "10");
    TakeBoxes();

    Trigger("mnuFileView");
    Trigger("mnuFileLinearDistanceTotal");
    Trigger("mnuFileViewVolume");
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 3u);

    EXPECT_EQ(boxes[0].caption, "");
    EXPECT_EQ(boxes[0].text,
              "The Equation for a Parabola is: \r\n\r\n\ty = a(x^2) + b(x) + c\r\n\r\n"
              "The Coefficients describing this Parabola are:\r\n\r\n\ta: 0.004\r\n\tb: 0\r\n\tc: "
              "0\r\n\r\n"
              "The Equation for this Parabola is: \r\n\r\n\ty = 0.004(x^2) + 0(x) + 0");

    EXPECT_EQ(boxes[1].caption, "");
    EXPECT_EQ(boxes[1].text, "This Parabola is made up of 16 straight-line segments.\r\n\r\n"
                             "If these segments were laid out in a straight line they would total "
                             "102.60 units of length.\r\n\r\n"
                             "If you had a square sheet of material  102.60  units on each side "
                             "you would have enough material\r\n"
                             "to cut out all of the pieces needed for the construction of this "
                             "parabola (minus material lost "
                             "at the cuts).");

    EXPECT_EQ(boxes[2].caption, "Volume Calculation");
    EXPECT_EQ(boxes[2].text,
              QString("The volume of a parabola is one half the area of the\r\n"
                      "circular opening times the depth, written mathematically:\r\n\r\n"
                      "\tVolume = ( PI * ( Diameter / 2)^2 * Height ) / 2\r\n\r\n"
                      "The Volume for this parabola is:\r\n\r\n"
                      "\tPI * ( 100 / 2 )^2 * 10 ) / 2\r\n\r\n"
                      "\tVolume = 39269.91 cubic input units.\r\n\r\n(for more information see ") +
                  kVolumeReferencePage + ")");
    for (const auto& b : boxes)
        EXPECT_EQ(b.buttons, BoxButtons::Ok);

    // The segment box as it stands now, the length of the last calculation.
    Box("txtPoints")->setText("24");
    Trigger("mnuFileLinearDistanceTotal");
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("This Parabola is made up of 24 straight-line segments."));
    EXPECT_TRUE(boxes[0].text.contains("total 102.60 units"));
}

TEST_F(MainWindowTest, VolumeViewWritesTheComputedDepthWithAllItsDigits) {
    Trigger("mnuOptionsInputsDiamfoverD");
    CalculateWith("120", "0.45");
    TakeBoxes();
    Trigger("mnuFileViewVolume");
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("\tPI * ( 120 / 2 )^2 * 16.6666666666667 ) / 2\r\n"))
        << boxes[0].text.toStdString();

    // The depth field as another calculation left it is what the view shows.
    window->State().results.model.depth = 20;
    Trigger("mnuFileViewVolume");
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(
        boxes[0].text.contains("* 20 ) / 2\r\n\r\n\tVolume = 113097.34 cubic input units."));
}

} // namespace
} // namespace quorvane::test
