// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The offset window's illustration and the annotations of a calculation.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "fake_main_window.h"
#include "platform/ScriptedPlatform.h"
#include "ui/feed/FeedPictureSurface.h"
#include "ui/feed/OffsetFeedDialog.h"
#include "ui/feed/OffsetIllustration.h"

using namespace quorvane;

namespace {

void Calculate(OffsetFeedDialog& w, const char* f, const char* a, const char* b, const char* d,
               const char* p) {
    const char* names[] = {"txtFreq", "txtLargeDiameter", "txtSmallDiameter", "txtDepth",
                           "txtOdepthPosition"};
    const char* texts[] = {f, a, b, d, p};
    for (int i = 0; i < 5; ++i)
        w.findChild<QLineEdit*>(names[i])->setText(texts[i]);
    w.findChild<QPushButton*>("btnCalc")->click();
}

// Pixels whose colour differs by more than a small amount in any channel.
int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage x = a.convertToFormat(QImage::Format_ARGB32),
                 y = b.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            if (std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
                std::abs(qBlue(p) - qBlue(q)) > 24 || std::abs(qAlpha(p) - qAlpha(q)) > 24)
                ++count;
        }
    return count;
}

// Pixels of about the given colour inside a rectangle of the layer.
int PixelsNear(const QImage& image, QRect area, QColor colour) {
    int count = 0;
    const QImage x = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int col = area.left(); col <= area.right(); ++col) {
            const QColor c = QColor::fromRgba(x.pixel(col, row));
            if (c.alpha() > 200 && std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

} // namespace

TEST(Feed, OffsetPictureAfterTheSampleDish) {
    ScriptedPlatform platform;
    test::FakeMainWindow main;
    OffsetFeedDialog w(main);
    EXPECT_EQ(OffsetIllustration().size(), QSize(233, 287));
    EXPECT_EQ(w.Illustration()->Layer().size(), QSize(233, 285));
    Calculate(w, "2750", "333", "222", "11", "123");
    const QImage shown = w.Illustration()->Content();
    const QImage reference(QString(QUORVANE_FEED_TEST_DATA) + "/offset_picture_sample.png");
    ASSERT_FALSE(reference.isNull());
    const int differing = DifferingPixels(shown, reference);
    if (differing > 40)
        shown.save(QDir::tempPath() + "/offset_picture_actual.png"); // for a look
    EXPECT_LE(differing, 40) << "the picture differs from the reference in " << differing
                             << " pixels";

    // The texts sit where they belong: blue distances rising beside the
    // dimension lines, the dark green angle text at the bottom.
    const QImage& layer = w.Illustration()->Layer();
    EXPECT_GT(PixelsNear(layer, {100, 70, 60, 40}, QColor(0, 0, 255)), 60);  // "--- 619.69 mm"
    EXPECT_GT(PixelsNear(layer, {132, 165, 60, 35}, QColor(0, 0, 255)), 60); // "--- 572.23 mm"
    EXPECT_GT(PixelsNear(layer, {128, 237, 70, 12}, QColor(0, 100, 0)), 60); // "8.2 degrees"
}

TEST(Feed, OffsetPictureShowsOnlyTheLastCalculation) {
    ScriptedPlatform platform;
    test::FakeMainWindow main;
    OffsetFeedDialog twice(main);
    Calculate(twice, "2750", "333", "222", "11", "123");
    Calculate(twice, "2450", "600", "600", "50", "300");
    OffsetFeedDialog once(main);
    Calculate(once, "2450", "600", "600", "50", "300");
    EXPECT_EQ(twice.Illustration()->Layer(), once.Illustration()->Layer());
    EXPECT_NE(twice.Illustration()->Layer(), [&] {
        OffsetFeedDialog first(main);
        Calculate(first, "2750", "333", "222", "11", "123");
        return first.Illustration()->Layer();
    }());
}

TEST(Feed, OffsetPictureTextsEndInsideThePicture) {
    ScriptedPlatform platform;
    test::FakeMainWindow main;
    struct Case {
        const char* large;
        const char* small;
        const char* depth;
        const char* deepest;
    };
    const Case cases[] = {
        {"333", "222", "11", "123"},                 // the sample dish: the font as it is
        {"100000", "60000", "2000", "40000"},        // "--- 305629.37 mm"
        {"9999999", "6000000", "200000", "4000000"}, // "--- 30562937.17 mm"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.large);
        OffsetFeedDialog w(main);
        Calculate(w, "2750", c.large, c.small, c.depth, c.deepest);
        const QImage& layer = w.Illustration()->Layer();
        // No blue text in the picture's last columns, and both distances drawn.
        EXPECT_EQ(PixelsNear(layer, {layer.width() - 3, 0, 3, layer.height()}, QColor(0, 0, 255)),
                  0);
        EXPECT_GT(PixelsNear(layer, {100, 40, 130, 80}, QColor(0, 0, 255)), 60);
        EXPECT_GT(PixelsNear(layer, {132, 130, 100, 75}, QColor(0, 0, 255)), 60);
    }
}
