// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture1: the drawing of a calculation, the pointer readout and the two
// colour items.
#include <QGroupBox>

#include "core/PointerReadout.h"
#include "main_window_fixture.h"

namespace quorvane::test {
namespace {

const QColor kReadoutBlue(0, 68, 255);
const QColor kDarkBlue(0, 0, 192);

// The drawing area, a little wider than tall.
constexpr int kDrawingWidth = 279, kDrawingHeight = 276;

// The pixel of a point of the coordinate window of extent E on the drawing.
QPoint PixelOf(double x, double y, double extent) {
    return QPoint(static_cast<int>((x + 0.6 * extent) / (1.2 * extent) * kDrawingWidth),
                  static_cast<int>((1.1 * extent - y) / (1.2 * extent) * kDrawingHeight));
}

// Whether a colour appears within `radius` pixels of `at`.
bool ColourNear(const QImage& image, QPoint at, const QColor& colour, int radius = 2) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p) == colour)
                return true;
        }
    return false;
}

int CountColour(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

TEST(MainWindowReadout, PicksTheNearestRowAndTheLeftOneOnATie) {
    const PointTable table = {{-6.25, 0.16}, {0, 0}, {6.25, 0.16}, {12.5, 0.63}};
    struct Case {
        double pointer;
        float x;
    };
    for (const Case& c : {Case{3.1, 0}, Case{3.125, 0}, Case{3.2, 6.25}, Case{-100, -6.25},
                          Case{100, 12.5}, Case{-3.125, -6.25}}) {
        SCOPED_TRACE(c.pointer);
        EXPECT_EQ(NearestRow(table, c.pointer).x, c.x);
    }
    EXPECT_EQ(ReadoutText(NearestRow(table, 6), ','), "X: 6,25  Y: 0,16");
}

TEST_F(MainWindowTest, DrawingShowsTheDishFocalPointAndText) {
    QImage before = window->PersistentDrawing();
    EXPECT_GT(CountColour(before, kDarkBlue), 20) << "the explanatory diagram";

    CalculateWith("100", "10");
    QImage image = window->PersistentDrawing();
    ASSERT_EQ(image.size(), QSize(kDrawingWidth, kDrawingHeight));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white)) << "background: title-bar text colour";
    EXPECT_EQ(image.pixelColor(PixelOf(0, 62.5, 100)), QColor(Qt::red)) << "focal point";
    EXPECT_EQ(image.pixelColor(PixelOf(0, 30, 100)), QColor(Qt::red)) << "vertex-to-focus line";
    for (auto [x, y] : {std::pair{-50.0, 10.0}, {0.0, 0.0}, {50.0, 10.0}})
        EXPECT_TRUE(ColourNear(image, PixelOf(x, y, 100), kDarkBlue, 1)) << x;
    EXPECT_TRUE(ColourNear(image, PixelOf(-25, 2.5, 100), kDarkBlue)) << "a segment";
    // The focal length text starts at (-6, 72.5).
    // (Its smoothed edges make few pixels pure red: count the strongly red ones.)
    QImage text = image.copy(QRect(PixelOf(-6, 72.5, 100), QSize(40, 14)));
    int red = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            const QColor c = text.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(CountColour(image, kReadoutBlue), 0);
}

TEST_F(MainWindowTest, ReadoutFollowsThePointerOnlyAfterACalculation) {
    ParabolaCanvas* c = Canvas();
    MoveMouse(c, QPoint(140, 200));
    EXPECT_TRUE(c->OverlayEmpty());

    CalculateWith("100", "10");
    // x = -60 + 146 * 120 / 279 = 2.80: the row at 0; one pixel on (3.23), the row at 6.25.
    MoveMouse(c, QPoint(146, 200));
    ASSERT_FALSE(c->OverlayEmpty());
    QImage shown = c->grab().toImage();
    EXPECT_EQ(shown.pixelColor(PixelOf(0, 0, 100).x(), 5), kReadoutBlue);
    MoveMouse(c, QPoint(147, 200));
    shown = c->grab().toImage();
    EXPECT_EQ(shown.pixelColor(PixelOf(6.25, 0, 100).x(), 5), kReadoutBlue);
    EXPECT_NE(shown.pixelColor(PixelOf(0, 0, 100).x(), 5), kReadoutBlue);
    EXPECT_EQ(CountColour(window->PersistentDrawing(), kReadoutBlue), 0)
        << "the layer has no readout";

    // Over the input group the readout goes; back at the same point it
    // stays away until the nearest point changes.
    MoveMouse(Find<QGroupBox>("Frame1"), QPoint(5, 5));
    EXPECT_TRUE(c->OverlayEmpty());
    MoveMouse(c, QPoint(147, 200));
    EXPECT_TRUE(c->OverlayEmpty());
    MoveMouse(c, QPoint(10, 200));
    EXPECT_FALSE(c->OverlayEmpty());

    // A failed calculation turns the readout off.
    CalculateWith("0", "10");
    TakeBoxes();
    MoveMouse(Find<QGroupBox>("Frame1"), QPoint(5, 5));
    MoveMouse(c, QPoint(100, 200));
    EXPECT_TRUE(c->OverlayEmpty());
}

TEST_F(MainWindowTest, FailedCalculationKeepsWhatWasDrawn) {
    CalculateWith("100", "10");
    const QImage done = window->PersistentDrawing();
    // Refused by the slider before the drawing starts: unchanged.
    CalculateWith("0.3", "10");
    EXPECT_EQ(window->PersistentDrawing(), done);
    // Failing after the points are drawn (a value too wide for the report):
    // the new dish is there.
    Trigger("mnuOptionsInputsDiamfoverD");
    CalculateWith("100", "1E-9");
    ASSERT_EQ(TakeBoxes().size(), 2u);
    QImage failed = window->PersistentDrawing();
    EXPECT_NE(failed, done);
    EXPECT_GT(CountColour(failed, kDarkBlue), 50);
    EXPECT_GT(CountColour(failed, Qt::red), 0);
    // The report box shows the report as far as it got: the head, no rows.
    const QString report = window->ReportText();
    EXPECT_TRUE(report.startsWith("Diameter     \t100.00\r\nDepth        \t6250000000.00\r\n"))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith("\r\n"));
    EXPECT_FALSE(report.contains("x "));
}

TEST_F(MainWindowTest, ColourItemsChooseRedrawAndRememberTheDialogValue) {
    CalculateWith("100", "10");
    const std::int32_t green = 0x00FF00;
    calculations->clear();

    platform->colorAnswers = {green};
    Trigger("mnuOptionsGraphicsForegroundColor");
    EXPECT_EQ(window->State().foregroundColor, green);
    EXPECT_EQ(calculations->count(), 1);
    EXPECT_TRUE(ColourNear(window->PersistentDrawing(), PixelOf(-25, 2.5, 100), Qt::green));

    // Cancel: the dialog reports its last value, which the background takes.
    platform->colorAnswers = {std::nullopt};
    Trigger("mnuOptionsGraphicsBackgroundColor");
    EXPECT_EQ(window->State().backgroundColor, green);
    EXPECT_EQ(window->PersistentDrawing().pixelColor(3, 3), QColor(Qt::green));
    EXPECT_EQ(calculations->count(), 2);

    // Black can never be chosen; the drawing is still calculated again.
    platform->colorAnswers = {0};
    Trigger("mnuOptionsGraphicsForegroundColor");
    EXPECT_EQ(window->State().foregroundColor, green);
    EXPECT_EQ(calculations->count(), 3);
    EXPECT_EQ(platform->colorDialogs, 3);

    // With inputs that fail the checks, the check's message comes instead.
    Type("txtDiameter", "");
    platform->colorAnswers = {0x0000FF};
    Trigger("mnuOptionsGraphicsForegroundColor");
    EXPECT_EQ(window->State().foregroundColor, 0x0000FF);
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Please entered a number for the Diameter");
}

} // namespace
} // namespace quorvane::test
