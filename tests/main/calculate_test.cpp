// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Calculate action and every way it starts: the button, Enter, the
// sliders, the segment box losing the focus; its checks and failures.
#include <QStyleOptionSlider>

#include "main_window_fixture.h"
#include "result_items.h"
#include "ui/main/ResultLabel.h"

namespace quorvane::test {
namespace {

TEST_F(MainWindowTest, ValidationRefusesWithMessageFocusAndSelection) {
    struct Case {
        const char* diameter;
        const char* depth;
        bool foverD;
        const char* text;
        const char* caption;
        const char* focus;
    };
    // The cases show the order of the checks: the diameter is checked before the depth ("abc" /
    // "xyz" names only the Diameter). In f/D mode the second box is reported as f/D. 32766.4 is
    // refused even though it is close to 32766, so the limit is compared before any rounding.
    const Case cases[] = {
        {"", "10", false, "Please entered a number for the Diameter", "Non-Numeric Entry Detected",
         "txtDiameter"},
        {"abc", "xyz", false, "Please entered a number for the Diameter",
         "Non-Numeric Entry Detected", "txtDiameter"},
        {"100", "ten", false, "Please entered a number for the Depth", "Non-Numeric Entry Detected",
         "txtDepth"},
        {"100", "", true, "Please entered a number for the f/D", "Non-Numeric Entry Detected",
         "txtDepth"},
        {"40000", "10", false, "Please Don't Exceed 32,766 for the Diameter",
         "Numeric Entry is Too Large", "txtDiameter"},
        {"32766.4", "10", false, "Please Don't Exceed 32,766 for the Diameter",
         "Numeric Entry is Too Large", "txtDiameter"},
        {"100", "32767", false, "Please Don't Exceed 32,766 for the Depth",
         "Numeric Entry is Too Large", "txtDepth"},
        {"100", "32767", true, "Please Don't Exceed 32,766 for the f/D",
         "Numeric Entry is Too Large", "txtDepth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " / " + c.depth);
        // The mode is set in each case because the expected message depends on it.
        Trigger(c.foverD ? "mnuOptionsInputsDiamfoverD" : "mnuOptionsInputsDiameterDepth");
        CalculateWith(c.diameter, c.depth);
        auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].icon, BoxIcon::None);
        EXPECT_EQ(boxes[0].buttons, BoxButtons::Ok);
        QLineEdit* box = Box(c.focus);
        EXPECT_EQ(QApplication::focusWidget(), box);
        // The whole text is selected, so typing replaces the refused entry.
        EXPECT_EQ(box->selectedText(), box->text());
        // A refused entry starts no calculation and leaves the result labels empty and the
        // diameter slider off.
        EXPECT_EQ(calculations->count(), 0);
        EXPECT_EQ(Label("lblFocalLength")->text(), "");
        EXPECT_FALSE(SliderNamed("hscDiameter")->isEnabled());
    }
    // 32766 itself passes.
    Trigger("mnuOptionsInputsDiameterDepth");
    CalculateWith("32766", "10");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(window->State().resultsReady);
}

// With diameter 100 and depth 10, the focal length is 10000 / 160 = 62.50.
TEST_F(MainWindowTest, CalculationShowsResultsAndOpensTheResultCommands) {
    CalculateWith("100", "10");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(calculations->count(), 1);
    EXPECT_EQ(Label("lblFocalLength")->text(), "62.50");
    EXPECT_EQ(Label("lblLinDiam")->text(), "102.60");
    EXPECT_EQ(window->FocalLengthCaption(), "62.50");
    EXPECT_EQ(Label("lblFocalLength")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(Label("lblLinDiam")->palette().color(QPalette::Window), QColor(Qt::white));
    // The labels Label4, Label5 and Label8 are enabled once there are results.
    for (const char* name : {"Label4", "Label5", "Label8"})
        EXPECT_TRUE(Label(name)->isEnabled()) << name;
    for (const char* name : {"hscDiameter", "hscDepth", "hscSegments"})
        EXPECT_TRUE(SliderNamed(name)->isEnabled()) << name;
    // The sliders take the calculated diameter and depth.
    EXPECT_EQ(SliderNamed("hscDiameter")->value(), 100);
    EXPECT_EQ(SliderNamed("hscDepth")->value(), 10);
    // kResultItems lists the commands that need results; every one of them is enabled now.
    for (const char* name : kResultItems)
        EXPECT_TRUE(Item(name)->isEnabled()) << name;
    EXPECT_TRUE(Button("btnSave")->isEnabled());
    EXPECT_TRUE(window->State().resultsReady);
    EXPECT_FALSE(window->State().calculating);
    // No busy cursor is left behind once the calculation ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_FALSE(Find<QWidget>("Picture2")->isVisible());
    EXPECT_TRUE(Find<QWidget>("Text1")->isVisible());
    EXPECT_TRUE(Canvas()->isVisible());
    EXPECT_EQ(Canvas()->toolTip(), "");
    EXPECT_FALSE(Canvas()->PersistentDrawingOn());
    const QString report = window->ReportText();
    // The report shown is exactly the model's report text.
    EXPECT_EQ(report, QString::fromStdString(window->State().results.model.resultReport));
    // Lines end in CR LF, and a tab separates each caption from its value. The report ends with
    // the rim point: x = 100 / 2 = 50 and y = the depth, 10.
    EXPECT_TRUE(report.startsWith("Linear Diam. \t102.60\r\nDiameter     \t100.00\r\n"));
    EXPECT_TRUE(report.endsWith("\r\nx   50.00  y   10.00  "));
}

TEST_F(MainWindowTest, ResultLabelsShowTheWholeValue) {
    struct Case {
        bool focalRatio;
        const char* diameter;
        const char* second;
        const char* focal;
        const char* linear;
    };
    // 32766² / (16 · 1) = 1073610756 / 16 = 67100672.25. In f/D mode the focal length is D · ratio
    // = 32766 · 32766 = 1073610756.00. These long values force the labels to shrink their font.
    const Case cases[] = {
        {false, "100", "10", "62.50", "102.60"},
        {false, "32766", "1", "67100672.25", "32766.00"},
        {true, "32766", "32766", "1073610756.00", "32766.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " " + c.second);
        Trigger(c.focalRatio ? "mnuOptionsInputsDiamfoverD" : "mnuOptionsInputsDiameterDepth");
        CalculateWith(c.diameter, c.second);
        for (auto [name, value] :
             {std::pair{"lblFocalLength", c.focal}, {"lblLinDiam", c.linear}}) {
            SCOPED_TRACE(name);
            auto* label = Find<ResultLabel>(name);
            ASSERT_EQ(label->text().toStdString(), value);
            // Every digit inside the border, in a font still large enough to read.
            const QFont shown = label->ShownFont();
            EXPECT_LE(QFontMetrics(shown).horizontalAdvance(label->text()),
                      label->contentsRect().width());
            // The shrunk font may not go below 5 points.
            EXPECT_GE(shown.pointSizeF(), 5.0);
        }
    }
    // Short values keep the window's font.
    Trigger("mnuOptionsInputsDiameterDepth");
    CalculateWith("100", "10");
    for (const char* name : {"lblFocalLength", "lblLinDiam"})
        EXPECT_EQ(Find<ResultLabel>(name)->ShownFont(), Find<ResultLabel>(name)->font()) << name;
    TakeBoxes();
}

TEST_F(MainWindowTest, TypedValuesRoundHalfToEvenAndTheSlidersRewriteTheBoxes) {
    struct Case {
        const char* typed;
        const char* shown;
        int diameter;
    };
    // Halves go to the even whole number: 100.5 gives 100 and 101.5 gives 102.
    for (const Case& c : {Case{"100.5", "100", 100}, Case{"101.5", "102", 102}}) {
        SCOPED_TRACE(c.typed);
        // The box is rewritten with the rounded value when the slider moves to it.
        CalculateWith(c.typed, "10");
        EXPECT_EQ(Box("txtDiameter")->text(), c.shown);
        EXPECT_EQ(window->State().results.model.diameter, c.diameter);
    }
    // The slider already holds 102: the box keeps the typed text.
    CalculateWith("101.6", "10");
    EXPECT_EQ(Box("txtDiameter")->text(), "101.6");
    EXPECT_EQ(window->State().results.model.diameter, 102);
    TakeBoxes();
}

TEST_F(MainWindowTest, FailuresReportThroughTheErrorBoxAndCloseTheResultCommands) {
    struct Case {
        const char* diameter;
        const char* depth;
        bool foverD;
        const char* error;
    };
    const Case cases[] = {
        {"0.3", "10", false,
         "Error Number 380 : Invalid property value"}, // diameter slider refuses 0
        {"100", "0", false, "Error Number 380 : Invalid property value"}, // depth slider refuses 0
        {"-1e12", "10", false, "Error Number 6 : Overflow"},              // no whole number
        {"100", "0", true, "Error Number 11 : Division by zero"},         // f/D 0
        {"100", "1E-9", true,
         "Error Number 5 : Invalid procedure call or argument"}, // rows too wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " / " + c.depth);
        // Each case first makes a good calculation so that the result commands are open, then
        // switches the mode and clears the records, so only the failing calculation's effects are
        // checked.
        Trigger("mnuOptionsInputsDiameterDepth");
        CalculateWith("100", "10");
        ASSERT_TRUE(window->State().resultsReady);
        Trigger(c.foverD ? "mnuOptionsInputsDiamfoverD" : "mnuOptionsInputsDiameterDepth");
        TakeBoxes();
        calculations->clear();

        CalculateWith(c.diameter, c.depth);
        auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Error");
        // The error box text is "There was an Error", two CR LF pairs, "The Error was: ", and then
        // the error.
        EXPECT_EQ(boxes[0].text, QString("There was an Error\r\n\r\nThe Error was: ") + c.error);
        ASSERT_EQ(calculations->count(), 1);
        // The one recorded calculation carries false as its first argument, marking the failure.
        EXPECT_FALSE(calculations->at(0).at(0).toBool());
        for (const char* name : kResultItems)
            EXPECT_FALSE(Item(name)->isEnabled()) << name;
        EXPECT_FALSE(Button("btnSave")->isEnabled());
        EXPECT_FALSE(window->State().resultsReady);
        EXPECT_FALSE(window->State().calculating);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // After a failure the canvas and the report stay visible, with persistent drawing off.
        EXPECT_TRUE(Canvas()->isVisible());
        EXPECT_FALSE(Canvas()->PersistentDrawingOn());
        EXPECT_TRUE(Find<QWidget>("Text1")->isVisible());
    }
}

TEST_F(MainWindowTest, FirstCalculationFailingLeavesTheSliderOff) {
    CalculateWith("0.3", "10");
    ASSERT_EQ(TakeBoxes().size(), 1u);
    EXPECT_FALSE(SliderNamed("hscDiameter")->isEnabled());
    // 0.3 rounds to 0, which the slider refuses, so the slider keeps 4.
    EXPECT_EQ(SliderNamed("hscDiameter")->value(), 4);
    // Diameter 4 matches the slider's start value: it is accepted (and the
    // slider enabled) before the depth fails.
    CalculateWith("4", "0");
    ASSERT_EQ(TakeBoxes().size(), 1u);
    EXPECT_TRUE(SliderNamed("hscDiameter")->isEnabled());
    // The depth of 0 is refused by the depth slider, which stays off, and no result command opens.
    EXPECT_FALSE(SliderNamed("hscDepth")->isEnabled());
    for (const char* name : kResultItems)
        EXPECT_FALSE(Item(name)->isEnabled()) << name;
}

TEST_F(MainWindowTest, SegmentBoxEnterRoundsAndTabChecks) {
    // Enter leaves the focus in the box: the action rounds the count.
    Type("txtDiameter", "100");
    Type("txtDepth", "10");
    Type("txtPoints", "15");
    QTest::keyClick(Box("txtPoints"), Qt::Key_Return);
    EXPECT_EQ(calculations->count(), 1);
    // The 15 that was typed is used as 16.
    EXPECT_EQ(window->State().results.model.segmentCount, 16);
    // The slider held 8 already; the box shows the count used all the same,
    // and so does every view and file that reads it.
    EXPECT_EQ(Box("txtPoints")->text(), "16");
    EXPECT_EQ(window->PointsText(), "16");
    TakeBoxes();
    // The linear-distance view reports the same 16.
    Trigger("mnuFileLinearDistanceTotal");
    const auto views = TakeBoxes();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0].text.startsWith("This Parabola is made up of 16 straight-line segments."));
    Box("txtPoints")->setText("20");
    QTest::keyClick(Box("txtPoints"), Qt::Key_Enter, Qt::KeypadModifier);
    Box("txtPoints")->setText("15");
    QTest::keyClick(Box("txtPoints"), Qt::Key_Return);
    // The first Return, keypad Enter with 20, and Return with 15 make three calculations in all;
    // 15 again ends at 16.
    EXPECT_EQ(calculations->count(), 3);
    EXPECT_EQ(window->State().results.model.segmentCount, 16);
    EXPECT_EQ(Box("txtPoints")->text(), "16");
    EXPECT_TRUE(TakeBoxes().empty());

    struct Case {
        const char* typed;
        const char* message;
        const char* caption;
        const char* boxAfter;
    };
    // An odd or non-numeric entry stays in the box. A range error puts back the last count used
    // (16). Only the non-numeric message has no icon; the others show the critical icon.
    const Case cases[] = {
        {"17", "Please Enter an Even Number of Points", "Odd Number of Segments Entered", "17"},
        {"16.6", "Please Enter an Even Number of Points", "Odd Number of Segments Entered", "16.6"},
        {"x", "Please Enter a Number in the Number of Segments Textbox", "Non-Numeric Entry", "x"},
        {"0", "Please enter a value between 1 and 1000.\r\nThe value you entered was too small",
         "Entry Too Small", "16"},
        {"-4", "Please enter a value between 1 and 1000.\r\nThe value you entered was too small",
         "Entry Too Small", "16"},
        {"1002", "Please enter a value between 1 and 1000.\r\nThe value you entered was too large",
         "Entry Too Large", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        calculations->clear();
        Type("txtPoints", c.typed);
        // Leaving the box with Tab runs the check, not a calculation.
        QTest::keyClick(Box("txtPoints"), Qt::Key_Tab);
        auto boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].icon, std::string(c.caption) == "Non-Numeric Entry" ? BoxIcon::None
                                                                               : BoxIcon::Critical);
        EXPECT_EQ(Box("txtPoints")->text(), c.boxAfter);
        EXPECT_EQ(calculations->count(), 0);
        // The focus moves on even though the entry was refused.
        EXPECT_NE(QApplication::focusWidget(), Box("txtPoints"));
    }

    // A new even count moves the slider, which calculates once.
    calculations->clear();
    Type("txtPoints", "40");
    QTest::keyClick(Box("txtPoints"), Qt::Key_Tab);
    EXPECT_TRUE(TakeBoxes().empty());
    // The slider holds half the count: 40 in the box is 20 on the slider.
    EXPECT_EQ(SliderNamed("hscSegments")->value(), 20);
    EXPECT_EQ(calculations->count(), 1);
    EXPECT_EQ(window->State().results.model.segmentCount, 40);
}

// Before any calculation, an out-of-range count puts back 0 instead of a last count.
TEST_F(MainWindowTest, SegmentBoxRangeMessagesBeforeAnyCalculationPutBackZero) {
    Type("txtPoints", "1002");
    QTest::keyClick(Box("txtPoints"), Qt::Key_Tab);
    ASSERT_EQ(TakeBoxes().size(), 1u);
    EXPECT_EQ(Box("txtPoints")->text(), "0");
    // The next Calculate refuses 0 segments through the slider's range.
    CalculateWith("100", "10", "0");
    auto boxes = TakeBoxes();
    // Only the last box is checked, since the calculation can raise more than one.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text,
              "There was an Error\r\n\r\nThe Error was: Error Number 380 : Invalid property value");
    EXPECT_FALSE(window->State().resultsReady);
}

TEST_F(MainWindowTest, EnterInTheInputBoxesCalculatesOnceAndTypesNothing) {
    Type("txtDiameter", "100");
    Type("txtDepth", "10");
    QTest::keyClick(Box("txtDepth"), Qt::Key_Return);
    EXPECT_EQ(calculations->count(), 1);
    // Return calculates without changing the box text.
    EXPECT_EQ(Box("txtDepth")->text(), "10");
    // The keypad-style Enter key also calculates.
    QTest::keyClick(Box("txtDiameter"), Qt::Key_Enter);
    EXPECT_EQ(calculations->count(), 2);
    EXPECT_EQ(Box("txtDiameter")->text(), "100");
    EXPECT_TRUE(TakeBoxes().empty());

    // With a box that is not a number, Enter still presses Calculate once
    // (the default button), whose check names the box.
    Type("txtDiameter", "abc");
    QTest::keyClick(Box("txtDiameter"), Qt::Key_Return);
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Please entered a number for the Diameter");
    EXPECT_EQ(Box("txtDiameter")->text(), "abc");
}

// One step changes the diameter and depth by 1. The segment box shows twice the slider's value, so
// 18 is slider value 9 times two.
TEST_F(MainWindowTest, SliderStepsRewriteTheBoxAndCalculateOnce) {
    CalculateWith("100", "10");
    struct Case {
        const char* slider;
        const char* box;
        const char* after;
    };
    for (const Case& c :
         {Case{"hscDiameter", "txtDiameter", "101"}, Case{"hscDepth", "txtDepth", "11"},
          Case{"hscSegments", "txtPoints", "18"}}) {
        SCOPED_TRACE(c.slider);
        calculations->clear();
        SliderNamed(c.slider)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Box(c.box)->text(), c.after);
        EXPECT_EQ(calculations->count(), 1);
    }
    EXPECT_EQ(window->State().results.model.diameter, 101);
    EXPECT_EQ(window->State().results.model.depth, 11);
    EXPECT_EQ(window->State().results.model.segmentCount, 18);
    EXPECT_TRUE(TakeBoxes().empty());
}

// Arrow keys step by 1 and page keys by 10 on each slider: diameter 100 goes to 110 with Page Up.
// Segments are 50 on the slider, and 60 there shows as 120.
TEST_F(MainWindowTest, SliderKeysMoveTheWayTheArrowsDo) {
    CalculateWith("100", "10", "100");
    struct Case {
        const char* slider;
        const char* box;
        Qt::Key key;
        const char* after; // the box after the key, from 100 (segments: 50 on the slider)
    };
    const Case cases[] = {
        {"hscDiameter", "txtDiameter", Qt::Key_Right, "101"},
        {"hscDiameter", "txtDiameter", Qt::Key_Up, "101"},
        {"hscDiameter", "txtDiameter", Qt::Key_PageUp, "110"},
        {"hscDiameter", "txtDiameter", Qt::Key_Left, "99"},
        {"hscDiameter", "txtDiameter", Qt::Key_Down, "99"},
        {"hscDiameter", "txtDiameter", Qt::Key_PageDown, "90"},
        {"hscDepth", "txtDepth", Qt::Key_Right, "11"},
        {"hscDepth", "txtDepth", Qt::Key_PageUp, "20"},
        {"hscDepth", "txtDepth", Qt::Key_Left, "9"},
        {"hscSegments", "txtPoints", Qt::Key_Right, "102"},
        {"hscSegments", "txtPoints", Qt::Key_Up, "102"},
        {"hscSegments", "txtPoints", Qt::Key_PageUp, "120"},
        {"hscSegments", "txtPoints", Qt::Key_PageDown, "80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slider) + " key " + std::to_string(c.key));
        // Recalculating from the same inputs in each case makes every key start from 100.
        CalculateWith("100", "10", "100");
        QScrollBar* slider = SliderNamed(c.slider);
        slider->setFocus(Qt::TabFocusReason);
        calculations->clear();
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(Box(c.box)->text(), c.after);
        EXPECT_EQ(calculations->count(), 1);
    }
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(MainWindowTest, SliderThumbShowsWhereTheValueLies) {
    // The thumb's place in the trough, in pixels, for a value of a slider.
    auto thumb = [](QScrollBar* s, int value) {
        // Builds the style option the way the scrollbar would for the given value, then asks the
        // style where the thumb goes.
        QStyleOptionSlider o;
        o.initFrom(s);
        o.orientation = s->orientation();
        o.minimum = s->minimum();
        o.maximum = s->maximum();
        o.singleStep = s->singleStep();
        o.pageStep = s->pageStep();
        o.sliderPosition = o.sliderValue = value;
        o.subControls = QStyle::SC_All;
        return s->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, s);
    };
    for (const char* name : {"hscDiameter", "hscDepth", "hscSegments"}) {
        SCOPED_TRACE(name);
        QScrollBar* s = SliderNamed(name);
        // Each slider is 41 x 17 pixels.
        EXPECT_EQ(s->size(), QSize(41, 17)); // its stated place and size stay
        const QRect low = thumb(s, s->minimum()), high = thumb(s, s->maximum());
        const QRect middle = thumb(s, (s->minimum() + s->maximum()) / 2);
        // A small thumb that travels a good part of the slider's width.
        EXPECT_LE(low.width(), 8);
        // From minimum to maximum the thumb travels at least a third of the slider's width.
        EXPECT_GE(high.left() - low.left(), s->width() / 3);
        EXPECT_GT(middle.left(), low.left() + 4);
        EXPECT_LT(middle.left(), high.left() - 4);
    }
}

// In f/D mode the second box is a ratio: 120 · 0.45 = 54.00 for the focal length. The depth slider
// stays off at its value of 4.
TEST_F(MainWindowTest, DiameterFoverDModeReadsTheRatio) {
    Trigger("mnuOptionsInputsDiamfoverD");
    CalculateWith("120", "0.45");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Label("lblFocalLength")->text(), "54.00");
    EXPECT_EQ(Label("lblLinDiam")->text(), "125.89");
    EXPECT_EQ(Box("txtDepth")->text(), "0.45");
    EXPECT_FALSE(SliderNamed("hscDepth")->isEnabled());
    EXPECT_EQ(SliderNamed("hscDepth")->value(), 4);
}

TEST_F(MainWindowTest, LoadingInputTextsThenCalculating) {
    // Sets the texts and calculates directly, without any key or click.
    window->SetInputTexts("100", "10", "6");
    window->Calculate();
    // 6 segments give a table of 7 points.
    EXPECT_EQ(window->State().results.table.size(), 7u);
    EXPECT_EQ(window->PointsText(), "6");
    EXPECT_EQ(window->DiameterText(), "100");
    EXPECT_EQ(window->DepthText(), "10");
}

} // namespace
} // namespace quorvane::test
