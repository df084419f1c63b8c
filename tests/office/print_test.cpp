// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two print commands on a "default printer" that writes a PDF file:
// the same painting a paper printer gets, checked on the rasterised page.
#include <QAction>
#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "office/OfficeErrors.h"
#include "office/PrintForm.h"
#include "office/ScriptedPrinting.h"
#include "office_test_support.h"
#include "platform/ScriptedPlatform.h"
#include "ui/main/MainWindow.h"

namespace quorvane {
namespace {

using test::FakeMainWindow;

// Pages are rasterised at 72 dpi, so one pixel of the image is one point.
constexpr int kRenderDpi = 72;
constexpr double kMarginPt = 10 / 25.4 * 72; // the printer's 10 mm border
constexpr double kA4ShortPt = 595.0, kA4LongPt = 842.0;
constexpr double kTolerancePt = 2.5;

// Notes whether the hourglass is up while a box is open.
class CursorWatchingPlatform : public ScriptedPlatform {
public:
    BoxAnswer MessageBox(const QString& text, const QString& caption, BoxIcon icon,
                         BoxButtons buttons) override {
        const QCursor* c = QGuiApplication::overrideCursor();
        hourglassDuringBox.push_back(c && c->shape() == Qt::WaitCursor);
        return ScriptedPlatform::MessageBox(text, caption, icon, buttons);
    }
    std::vector<bool> hourglassDuringBox;
};

bool Dark(const QImage& page, int x, int y) {
    return x >= 0 && y >= 0 && x < page.width() && y < page.height() &&
           qGray(page.pixel(x, y)) < 160;
}

// The smallest rectangle holding every pixel that `marked` accepts.
QRect Bounds(const QImage& page, const std::function<bool(QRgb)>& marked) {
    QRect r;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (marked(page.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

bool NearDark(const QImage& page, QPointF at) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (Dark(page, int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy))
                return true;
    return false;
}

class OfficePrint : public ::testing::Test {
protected:
    OfficePrint() { printers.pdfPath = dir.filePath(QStringLiteral("page.pdf")); }
    QImage Page() { return test::RenderFirstPage(printers.pdfPath, kRenderDpi); }

    QTemporaryDir dir;
    CursorWatchingPlatform platform;
    ScriptedPrinting printers;
};

TEST_F(OfficePrint, LineDrawingFillsTheWidthOrTheHeightFromTheTopLeftCorner) {
    struct Case {
        const char* diameter;
        const char* depth;
        char separator;
        bool landscape;
        double focalShown; // the caption read back
    };
    const Case cases[] = {
        {"48", "12", '.', true, 12.0},  // wider than deep: landscape, scaled by the width
        {"10", "10", ',', false, 0.63}, // equal: portrait, scaled by the height; "0,63"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter + std::string("x") + c.depth);
        CursorWatchingPlatform boxes;
        FakeMainWindow window(c.diameter, c.depth, 16, c.separator);
        // The printout takes the calculated focal length, never the label.
        window.focalLengthCaption = QStringLiteral("1");
        PrintParabola(window);

        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Printout is completed!");
        EXPECT_EQ(boxes.boxes[0].caption, "Quorvane");
        EXPECT_EQ(boxes.hourglassDuringBox, std::vector<bool>{true});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        const QImage page = Page();
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.width() > page.height(), c.landscape);
        const double width = page.width() - 2 * kMarginPt;
        const double height = page.height() - 2 * kMarginPt;
        const double diameter = QString(c.diameter).toDouble();
        const double depth = QString(c.depth).toDouble();
        const double scale = c.landscape ? width / diameter : height / depth;
        auto at = [&](double x, double y) {
            return QPointF(kMarginPt + (x + diameter / 2) * scale, kMarginPt + y * scale);
        };

        // The vertex on the top edge, the left rim on the left edge.
        EXPECT_TRUE(NearDark(page, at(0, 0)));
        EXPECT_TRUE(NearDark(page, at(-diameter / 2, depth)));
        const QRect ink = Bounds(page, [](QRgb p) { return qGray(p) < 160; });
        EXPECT_NEAR(ink.left(), kMarginPt, kTolerancePt);
        EXPECT_NEAR(ink.top(), kMarginPt, kTolerancePt);
        // Landscape: the right rim on the right edge; portrait: cut off there.
        EXPECT_NEAR(ink.right() + 1, kMarginPt + width, kTolerancePt);

        // The focal dot: 50 device pixels (96 per inch) across, on the axis.
        const QPointF focus = at(0, c.focalShown);
        const double radius = 50.0 / 96 * 72 / 2;
        EXPECT_TRUE(Dark(page, int(focus.x()), int(focus.y())));
        EXPECT_TRUE(Dark(page, int(focus.x() - radius + 3), int(focus.y())));
        EXPECT_TRUE(Dark(page, int(focus.x() + radius - 3), int(focus.y())));
        EXPECT_FALSE(Dark(page, int(focus.x() - radius - 3), int(focus.y())));
        EXPECT_FALSE(Dark(page, int(focus.x() + radius + 3), int(focus.y())));
    }
}

TEST_F(OfficePrint, LineDrawingOfA48x12DishHasItsRimsAQuarterOfTheWidthDown) {
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
    PrintParabola(window);
    const QImage page = Page();
    ASSERT_EQ(page.width(), int(kA4LongPt));
    const double width = kA4LongPt - 2 * kMarginPt;
    const int rimY = int(kMarginPt + width / 4);
    EXPECT_TRUE(NearDark(page, QPointF(kMarginPt + 1, rimY)));
    EXPECT_TRUE(NearDark(page, QPointF(kMarginPt + width - 1, rimY)));
    // Nothing below the rims but the focal dot, which sits level with them.
    const QRect ink = Bounds(page, [](QRgb p) { return qGray(p) < 160; });
    EXPECT_NEAR(ink.bottom(), rimY + 50.0 / 96 * 72 / 2, kTolerancePt);
}

// The length of the run of dark pixels through (x, y), along its column or its row.
int DarkRun(const QImage& page, int x, int y, bool vertical) {
    if (!Dark(page, x, y))
        return 0;
    auto at = [&](int step) {
        return vertical ? Dark(page, x, y + step) : Dark(page, x + step, y);
    };
    int before = 0, after = 0;
    while (at(-before - 1))
        ++before;
    while (at(after + 1))
        ++after;
    return before + after + 1;
}

TEST_F(OfficePrint, LineDrawingKeepsItsLineAndDotSizesOnPaperAtAnyResolution) {
    // The page rasterised finely enough to measure a half-millimetre line.
    constexpr int kMeasureDpi = 300;
    constexpr double kPixelsPerMm = kMeasureDpi / 25.4;
    // 2 and 50 pixels of a 96-dpi screen.
    constexpr double kLineMm = 2 * 25.4 / 96, kDotMm = 50 * 25.4 / 96;
    for (int resolution : {96, 300, 1200}) {
        SCOPED_TRACE(resolution);
        printers.resolution = resolution;
        ScriptedPlatform boxes;
        FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
        PrintParabola(window);
        const QImage page = test::RenderFirstPage(printers.pdfPath, kMeasureDpi);
        ASSERT_FALSE(page.isNull());
        ASSERT_GT(page.width(), page.height());
        const double margin = 10 * kPixelsPerMm;
        const double scale = (page.width() - 2 * margin) / 48; // pixels per unit of the dish

        // The line halfway between the points at x = -6 and -3: a chord of
        // slope 0.19, which a column cuts 2% longer than the line is wide.
        const int column = int(margin + (24 - 4.5) * scale);
        int top = int(margin);
        while (top < page.height() && !Dark(page, column, top))
            ++top;
        ASSERT_LT(top, page.height());
        EXPECT_NEAR(DarkRun(page, column, top, true) / kPixelsPerMm, kLineMm * 1.02, 0.12);

        // The focal dot, across and down through its centre.
        const QPoint focus(int(margin + 24 * scale), int(margin + 12 * scale));
        EXPECT_NEAR(DarkRun(page, focus.x(), focus.y(), false) / kPixelsPerMm, kDotMm, 0.3);
        EXPECT_NEAR(DarkRun(page, focus.x(), focus.y(), true) / kPixelsPerMm, kDotMm, 0.3);
    }
}

// A picture of `size`: blue, with a red top-left quarter.
QImage Picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QPainter(&image).fillRect(QRect(QPoint(0, 0), size / 2), QColor(255, 0, 0));
    return image;
}

TEST_F(OfficePrint, GraphicFillsThePageAsFarAsItsShapeAllows) {
    const double shortSide = kA4ShortPt - 2 * kMarginPt;
    const double longSide = kA4LongPt - 2 * kMarginPt;
    struct Case {
        const char* name;
        QSize picture;
        bool landscape;
        QSizeF printed; // points
    };
    const Case cases[] = {
        // A little wider than tall: landscape, the full printable height.
        {"wider than tall", {600, 500}, true, {shortSide * 1.2, shortSide}},
        // Square: portrait, the full printable width.
        {"square", {400, 400}, false, {shortSide, shortSide}},
        // Taller than the page: portrait, the full printable height.
        {"tall", {100, 400}, false, {longSide / 4, longSide}},
    };
    // A fine device, so that its whole pixels do not blur the sizes.
    printers.resolution = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform boxes;
        FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
        window.drawing = Picture(c.picture);
        PrintParabolaGraphic(window);
        EXPECT_TRUE(boxes.boxes.empty());

        const QImage page = Page();
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.width() > page.height(), c.landscape);
        const QRect ink = Bounds(page, [](QRgb p) { return qGray(p) < 200; });
        EXPECT_NEAR(ink.left(), kMarginPt, kTolerancePt);
        EXPECT_NEAR(ink.top(), kMarginPt, kTolerancePt);
        EXPECT_NEAR(ink.right() + 1, kMarginPt + c.printed.width(), kTolerancePt);
        EXPECT_NEAR(ink.bottom() + 1, kMarginPt + c.printed.height(), kTolerancePt);
        // Upright: red at the top left, blue at the bottom right.
        const QRgb topLeft = page.pixel(ink.left() + 4, ink.top() + 4);
        const QRgb bottomRight = page.pixel(ink.right() - 4, ink.bottom() - 4);
        EXPECT_GT(qRed(topLeft), 200);
        EXPECT_LT(qBlue(topLeft), 60);
        EXPECT_GT(qBlue(bottomRight), 200);
        EXPECT_LT(qRed(bottomRight), 60);
    }
}

TEST_F(OfficePrint, MainWindowsGraphicPrintsAcrossALandscapePage) {
    // The drawing area is a little wider than tall: its picture takes the
    // page's whole printable height in landscape.
    MainWindow window;
    window.State().backgroundColor = 0x400000; // dark blue, so that the whole picture shows
    window.SetInputTexts(QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("16"));
    window.Calculate();
    QAction* item = window.findChild<QAction*>(QStringLiteral("PrintParabolaGraphic"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(platform.boxes.empty());

    const QImage page = Page();
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    const QImage drawing = window.PersistentDrawing();
    ASSERT_GT(drawing.width(), drawing.height());
    const double height = kA4ShortPt - 2 * kMarginPt;
    const QRect ink = Bounds(page, [](QRgb p) { return qGray(p) < 200; });
    EXPECT_NEAR(ink.left(), kMarginPt, kTolerancePt);
    EXPECT_NEAR(ink.top(), kMarginPt, kTolerancePt);
    EXPECT_NEAR(ink.bottom() + 1, kMarginPt + height, kTolerancePt);
    EXPECT_NEAR(ink.right() + 1, kMarginPt + height * drawing.width() / drawing.height(),
                kTolerancePt);
}

TEST_F(OfficePrint, MissingOrFailingPrinterGivesTheErrorBox) {
    struct Case {
        const char* name;
        bool hasPrinter;
        bool lineDrawing;
        QString error;
    };
    const QString noPrinter = ErrorBoxText(
        QStringLiteral("484"), QString::fromLatin1(office_errors::kNoDefaultPrinterText));
    const QString printerError =
        ErrorBoxText(QStringLiteral("482"), QStringLiteral("Printer error"));
    const Case cases[] = {
        {"no default printer, line drawing", false, true, noPrinter},
        {"no default printer, graphic", false, false, noPrinter},
        {"job fails, line drawing", true, true, printerError},
        {"job fails, graphic", true, false, printerError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CursorWatchingPlatform boxes;
        ScriptedPrinting broken;
        broken.hasDefaultPrinter = c.hasPrinter;
        broken.pdfPath = dir.filePath(QStringLiteral("no-such-folder/page.pdf"));
        FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
        window.drawing = Picture({60, 50});
        if (c.lineDrawing)
            PrintParabola(window);
        else
            PrintParabolaGraphic(window);

        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, "Error");
        EXPECT_EQ(boxes.boxes[0].text, c.error);
        // The pointer is back before the error box opens.
        EXPECT_EQ(boxes.hourglassDuringBox, std::vector<bool>{false});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(broken.requests, 1);
    }
}

} // namespace
} // namespace quorvane
