// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt message box: sized so that its whole caption shows in a title bar.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/QtPlatform.h"

namespace quorvane {
namespace {

TEST(QtPlatformBox, ShowsItsWholeCaptionAndText) {
    struct Case {
        const char* text;
        const char* caption;
        BoxIcon icon;
        BoxButtons buttons;
    };
    const Case cases[] = {
        {"Please Enter an Even Number of Points", "Odd Number of Segments Entered",
         BoxIcon::Critical, BoxButtons::Ok},
        {"There was a problem reading the file", "Please Make Sure the File Exists",
         BoxIcon::Critical, BoxButtons::Ok},
        {"Please entered a number for the f/D", "Non-Numeric Entry Detected", BoxIcon::None,
         BoxButtons::Ok},
        {"Printout is completed!", "", BoxIcon::None, BoxButtons::Ok},
        {"The Parabola Data was saved to \r\n/home/maker/Parabola Freq 2450 Diam 600 Depth 55.txt",
         "View Saved File?", BoxIcon::Question, BoxButtons::YesNo},
    };
    // The title bar's caption font, bold as window managers draw it.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bool seen = false;
        int width = 0, textWidth = 0;
        QString caption;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            width = box->width();
            caption = box->windowTitle();
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == box->text())
                    textWidth = label->geometry().right();
            // The last button: OK, or No.
            box->buttons().constLast()->click();
        });
        QtPlatform platform;
        const BoxAnswer answer = platform.MessageBox(c.text, c.caption, c.icon, c.buttons);
        ASSERT_TRUE(seen);
        EXPECT_EQ(answer, c.buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No);
        EXPECT_EQ(caption, *c.caption ? QString(c.caption) : QString("Quorvane"));
        // The caption, with room beside it for the title bar's icon and buttons.
        EXPECT_GE(width, title.horizontalAdvance(caption) + 100) << width;
        // The text still fits.
        EXPECT_GT(textWidth, 0);
        EXPECT_LT(textWidth, width);
    }
}

} // namespace
} // namespace quorvane
