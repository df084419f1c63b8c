// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Offset Dish window, the note the offset-feed calculator shows beside
// its results for a dish with a clearance, the button that opens the Offset
// Dish window with the same measurements, and the main window's Tools menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fake_main_window.h"
#include "platform/ScriptedPlatform.h"
#include "ui/common/Twips.h"
#include "ui/feed/OffsetFeedDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/offsetdish/OffsetDishDrawing.h"
#include "ui/offsetdish/OffsetDishWindow.h"

using namespace quorvane;

namespace {

QString Cell(QDialog& w, const QString& figure) {
    auto* table = w.findChild<QTableWidget*>("tblFigures");
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == figure)
            return table->item(r, 1)->text();
    return "(no row " + figure + ")";
}

QLineEdit* Box(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(name);
}

const char* const kNote =
    "Note: this dish has a clearance of 600.0 mm between the paraboloid's axis and its bottom "
    "edge, which this calculation does not model (it puts the vertex on the bottom edge). Taken "
    "as a section of a paraboloid, the dish has a focal length of 800.0 mm.";

} // namespace

TEST(OffsetDishWindow, FiguresRemarksAndDrawingFollowTheBoxes) {
    OffsetDishWindow w('.');
    EXPECT_EQ(w.findChild<QLabel*>("lblMessage")->text(), "Please enter a number for the width.");
    w.SetTexts({"1200", "1500", "90", "682.5", "", LengthUnit::Millimetre});
    ASSERT_TRUE(w.Result());
    EXPECT_EQ(w.findChild<QLabel*>("lblMessage")->text(), "");
    const std::pair<const char*, const char*> rows[] = {
        {"Focal length", "800.0 mm"},
        {"Clearance, axis to bottom edge", "600.0 mm"},
        {"Lower edge seen from the focus", "41.11\u00b0"},
        {"Upper edge seen from the focus", "96.73\u00b0"},
        {"Half-angle of the rim cone", "27.81\u00b0"},
        {"Feed aim at the dish's centre", "73.74\u00b0"},
        {"Feed aim on the rim cone's bisector", "68.92\u00b0"},
        {"Deepest point from bottom edge", "682.5 mm"},
    };
    for (const auto& [figure, value] : rows)
        EXPECT_EQ(Cell(w, figure), value) << figure;
    EXPECT_TRUE(w.findChild<QLabel*>("lblRemarks")
                    ->text()
                    .startsWith("The deepest point measured 682.5 mm from the bottom edge"));
    ASSERT_TRUE(w.Drawing()->Dish());
    EXPECT_DOUBLE_EQ(w.Drawing()->Dish()->focalLength, 800.0);

    // A frequency adds the gain rows; the feed's boxes follow its choice.
    Box(w, "txtFrequency")->setText("10000");
    EXPECT_EQ(Cell(w, "Feed, cos^n"), "n = 19.48 (the best)");
    EXPECT_FALSE(Box(w, "txtFeedExponent")->isEnabled());
    w.findChild<QRadioButton*>("optFeedExponent")->setChecked(true);
    EXPECT_TRUE(Box(w, "txtFeedExponent")->isEnabled());
    EXPECT_EQ(Cell(w, "Feed, cos^n"), "n = 2.00");

    // The unit is the unit of every length typed.
    w.findChild<QComboBox*>("cboUnit")->setCurrentText("cm");
    EXPECT_EQ(Cell(w, "Focal length"), "800.00 cm");
}

TEST(OffsetDishWindow, RefusalsShowBesideTheirBox) {
    OffsetDishWindow w(',');
    w.SetTexts({"1200", "1500", "90", "", "", LengthUnit::Millimetre});
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"txtWidth", "12x", "Please enter a number for the width."},
        {"txtWidth", "1600",
         "The width (small axis) cannot be larger than the height (large "
         "axis), 1500 mm: the large axis is the one across the widest part of "
         "the rim."},
        {"txtDepth", "0", "The depth must be greater than 0."},
        {"txtDepth", "100000,5", "The depth must be at most 100000 mm."},
        {"txtDeepest", "1500,5",
         "The deepest point lies on the large axis: its distance from "
         "the bottom edge must be from 0 to the height, 1500 mm."},
        {"txtFrequency", "0,5", "The frequency must be from 1 to 1000000 MHz."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = Box(w, c.box);
        const QString before = box->text();
        box->setText(c.text);
        EXPECT_FALSE(w.Result());
        EXPECT_EQ(w.findChild<QLabel*>("lblMessage")->text(), c.message);
        EXPECT_TRUE(box->property("refused").toBool());
        EXPECT_EQ(box->toolTip(), c.message);
        EXPECT_EQ(w.findChild<QTableWidget*>("tblFigures")->rowCount(), 0);
        EXPECT_FALSE(w.Drawing()->Dish());
        box->setText(before);
        EXPECT_TRUE(w.Result());
        EXPECT_FALSE(box->property("refused").toBool());
    }
    // A comma is this window's separator.
    Box(w, "txtDepth")->setText("90,0");
    EXPECT_EQ(Cell(w, "Focal length"), "800,0 mm");
}

class OffsetFeedNote : public ::testing::Test {
protected:
    void SetUp() override { main.window = &owner; }
    void Fill(const char* f, const char* a, const char* b, const char* d, const char* p) {
        Box(window, "txtFreq")->setText(f);
        Box(window, "txtLargeDiameter")->setText(a);
        Box(window, "txtSmallDiameter")->setText(b);
        Box(window, "txtDepth")->setText(d);
        Box(window, "txtOdepthPosition")->setText(p);
    }
    QString Output() { return window.findChild<QPlainTextEdit*>("txtOutput")->toPlainText(); }

    ScriptedPlatform platform;
    QWidget owner;
    test::FakeMainWindow main;
    OffsetFeedDialog window{main};
};

// The example dish: the result text stays the calculator's own; the note
// and its button show below it, and the button opens the Offset Dish window
// with the same measurements.
TEST_F(OffsetFeedNote, ShowsBesideTheResultsAndOpensOffsetDish) {
    const int height = window.height();
    EXPECT_EQ(height, TwipsToPixels(7740));
    EXPECT_FALSE(window.ClearanceNote()->isVisibleTo(&window));
    Fill("2750", "1500", "1200", "90", "682.5");
    window.Calculate();
    EXPECT_TRUE(Output().startsWith("The Focal Length is 1414.88 mm.\n"));
    EXPECT_FALSE(Output().contains("clearance"));
    EXPECT_TRUE(window.ClearanceNote()->isVisibleTo(&window));
    EXPECT_EQ(window.ClearanceNote()->text(), kNote);
    EXPECT_GE(window.ClearanceNote()->height(),
              window.ClearanceNote()->heightForWidth(window.ClearanceNote()->width()));
    EXPECT_TRUE(window.OffsetDishButton()->isVisibleTo(&window));
    EXPECT_EQ(window.OffsetDishButton()->text(), "Offset Dish\u2026");
    EXPECT_GT(window.height(), height);
    const QRect result = window.findChild<QPlainTextEdit*>("txtOutput")->geometry();
    EXPECT_GE(window.ClearanceNote()->y(), result.bottom());
    EXPECT_TRUE(window.rect().contains(window.ClearanceNote()->geometry()));
    EXPECT_TRUE(window.rect().contains(window.OffsetDishButton()->geometry()));

    QStringList boxes;
    QString focal;
    QTimer::singleShot(0, &window, [&] {
        auto* w = qobject_cast<OffsetDishWindow*>(QApplication::activeModalWidget());
        if (!w)
            return;
        for (const char* name : {"txtWidth", "txtHeight", "txtDepth", "txtDeepest", "txtFrequency"})
            boxes << Box(*w, name)->text();
        focal = Cell(*w, "Focal length");
        w->reject();
    });
    QTest::mouseClick(window.OffsetDishButton(), Qt::LeftButton);
    EXPECT_EQ(boxes, (QStringList{"1200", "1500", "90", "682.5", "2750"}));
    EXPECT_EQ(focal, "800.0 mm");

    // Picking a unit empties the results and the note with them.
    // Inches recalculates at once: the same numbers, a dish 25.4 times larger.
    window.findChild<QRadioButton*>("optUnits(0)")->setChecked(true);
    EXPECT_TRUE(Output().startsWith("The Focal Length is 1414.88 in."));
    EXPECT_TRUE(window.ClearanceNote()->text().contains("clearance of 600.000 in"));
    EXPECT_TRUE(window.ClearanceNote()->text().contains("focal length of 800.000 in."));
    // Picking a unit with a box that is not a number empties the results,
    // and the note goes with them.
    window.findChild<QRadioButton*>("optUnits(1)")->setChecked(true);
    Box(window, "txtFreq")->setText("x");
    window.UnitPicked(1);
    EXPECT_EQ(Output(), "");
    EXPECT_FALSE(window.ClearanceNote()->isVisibleTo(&window));
    EXPECT_EQ(window.height(), height);
}

// A dish whose vertex lies on its bottom edge: both calculations agree, no
// note. A failed calculation takes the note away too.
TEST_F(OffsetFeedNote, NoneWhereTheVertexLiesOnTheBottomEdge) {
    Fill("2750", "1500", "1200", "180", "615");
    window.Calculate();
    EXPECT_TRUE(Output().startsWith("The Focal Length is 400.00 mm."));
    EXPECT_FALSE(window.ClearanceNote()->isVisibleTo(&window));
    EXPECT_FALSE(window.OffsetDishButton()->isVisibleTo(&window));

    Fill("2750", "1500", "1200", "90", "682.5");
    window.Calculate();
    EXPECT_TRUE(window.ClearanceNote()->isVisibleTo(&window));
    Fill("2750", "1500", "1200", "0", "682.5"); // a depth of 0 fails
    window.Calculate();
    EXPECT_EQ(Output(), "");
    EXPECT_FALSE(window.ClearanceNote()->isVisibleTo(&window));
}

// The Tools menu opens the window whether or not the main window has a dish.
TEST(OffsetDishInMainWindow, ToolsMenuOpensTheWindow) {
    ScriptedPlatform platform;
    MainWindow window;
    window.show();
    auto* item = window.findChild<QAction*>("mnuToolsOffsetDish");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Offset Dish\u2026");
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(window.menuBar()->actions().back()->menu()->actions().contains(item));
    QString title;
    bool closed = false;
    QTimer::singleShot(0, &window, [&] {
        auto* w = qobject_cast<OffsetDishWindow*>(QApplication::activeModalWidget());
        if (!w)
            return;
        title = w->windowTitle();
        QTest::keyClick(w, Qt::Key_Escape);
        closed = !w->isVisible();
    });
    item->trigger();
    EXPECT_EQ(title, "Offset Dish");
    EXPECT_TRUE(closed);
}

// What was measured comes back when the window opens again: the boxes as
// typed, the window's own unit and the feed.
TEST(OffsetDishInMainWindow, KeepsTheMeasurementsForTheNextTime) {
    ScriptedPlatform platform;
    MainWindow window;
    window.show();
    auto* item = window.findChild<QAction*>("mnuToolsOffsetDish");
    ASSERT_NE(item, nullptr);
    auto open = [&](const std::function<void(OffsetDishWindow&)>& act) {
        bool acted = false;
        QTimer::singleShot(0, &window, [&] {
            auto* w = qobject_cast<OffsetDishWindow*>(QApplication::activeModalWidget());
            if (!w)
                return;
            act(*w);
            acted = true;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        item->trigger();
        EXPECT_TRUE(acted);
    };
    open([](OffsetDishWindow& w) {
        EXPECT_EQ(Box(w, "txtWidth")->text(), "");
        Box(w, "txtWidth")->setText("46");
        Box(w, "txtHeight")->setText("50");
        Box(w, "txtDepth")->setText("4.3");
        w.findChild<QComboBox*>("cboUnit")->setCurrentText("cm");
        w.findChild<QRadioButton*>("optFeedTaper")->setChecked(true);
        Box(w, "txtFeedTaper")->setText("-12");
    });
    EXPECT_EQ(window.State().toolChoices.at("offset_dish.depth"), "4.3");
    EXPECT_EQ(window.State().toolChoices.at("offset_dish.unit"), "cm");
    // The other Tools windows keep their own unit.
    EXPECT_FALSE(window.State().toolChoices.contains("unit"));
    open([](OffsetDishWindow& w) {
        EXPECT_EQ(Box(w, "txtWidth")->text(), "46");
        EXPECT_EQ(Box(w, "txtDepth")->text(), "4.3");
        EXPECT_EQ(w.findChild<QComboBox*>("cboUnit")->currentText(), "cm");
        EXPECT_TRUE(w.findChild<QRadioButton*>("optFeedTaper")->isChecked());
        EXPECT_EQ(Box(w, "txtFeedTaper")->text(), "-12");
        EXPECT_TRUE(Box(w, "txtFeedTaper")->isEnabled());
        ASSERT_TRUE(w.Result());
        EXPECT_EQ(Cell(w, "Focal length").right(2), "cm");
    });
}
