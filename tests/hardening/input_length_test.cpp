// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every input box takes at most 255 characters, however they come: typed,
// pasted or loaded from an input values file. A longer text would only make
// the report's columns (and so every figure and file) slow and large.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/InputRules.h"
#include "office/ScriptedPrinting.h"
#include "office/ScriptedSpreadsheet.h"
#include "platform/ScriptedPlatform.h"
#include "ui/feed/CentredFeedDialog.h"
#include "ui/feed/OffsetFeedDialog.h"
#include "ui/main/MainWindow.h"

using namespace quorvane;

TEST(HardeningInputLength, EveryBoxTakesNoMoreThanABoxShould) {
    ScriptedPlatform platform;
    ScriptedPrinting printers;
    ScriptedSpreadsheet spreadsheet;
    MainWindow window;
    CentredFeedDialog centred(window);
    OffsetFeedDialog offset(window);
    const QString typed(kMaxInputTextLength + 45, QChar('1'));
    for (QWidget* w : std::initializer_list<QWidget*>{&window, &centred, &offset}) {
        const auto boxes = w->findChildren<QLineEdit*>();
        ASSERT_FALSE(boxes.isEmpty());
        for (QLineEdit* box : boxes) {
            SCOPED_TRACE((w->objectName() + " " + box->objectName()).toStdString());
            EXPECT_EQ(box->maxLength(), kMaxInputTextLength);
            box->setText(typed); // as a paste would
            EXPECT_EQ(box->text().size(), kMaxInputTextLength);
        }
    }
    // Typed key by key.
    QLineEdit* diameter = window.findChild<QLineEdit*>("txtDiameter");
    diameter->clear();
    QTest::keyClicks(diameter, typed);
    EXPECT_EQ(diameter->text().size(), kMaxInputTextLength);
}

TEST(HardeningInputLength, LoadedValuesAreCutToWhatABoxTakes) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.path() + "/long.txt";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Diameter\t" + QByteArray(100000, '0') + "48\r\ndepth\t12\r\nSegments\t16\r\n");
    }
    ScriptedPlatform platform;
    ScriptedPrinting printers;
    ScriptedSpreadsheet spreadsheet;
    MainWindow window;
    platform.openFileAnswers = {path};
    window.findChild<QAction*>("mnuFileLoadInputValues")->trigger();
    EXPECT_EQ(window.DiameterText().size(), kMaxInputTextLength);
    EXPECT_EQ(window.DepthText(), "12");
}
