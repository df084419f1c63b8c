// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two feed calculator windows driven through their controls, with the
// scripted platform answering every question.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/NumberText.h"
#include "fake_main_window.h"
#include "feed/FeedTexts.h"
#include "platform/ScriptedPlatform.h"
#include "ui/feed/CentredFeedDialog.h"
#include "ui/feed/FeedPictureSurface.h"
#include "ui/feed/OffsetFeedDialog.h"

using namespace quorvane;

namespace {

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Golden(const char* name) {
    return ReadFile(QString(QUORVANE_FEED_TEST_DATA) + "/" + name);
}

template <class W> QLineEdit* Box(W& w, const char* name) {
    return w.template findChild<QLineEdit*>(name);
}
template <class W> void Click(W& w, const char* name) {
    w.template findChild<QPushButton*>(name)->click();
}
template <class W> QString Output(W& w) {
    return w.template findChild<QPlainTextEdit*>("txtOutput")->toPlainText();
}

class FeedWindows : public ::testing::Test {
protected:
    void SetUp() override {
        main.window = &owner;
        main.state.lastFolder = dir.path().toStdString();
    }

    void FillCentred(CentredFeedDialog& w, const char* f, const char* d, const char* t) {
        Box(w, "txtFreq")->setText(f);
        Box(w, "txtDiameter")->setText(d);
        Box(w, "txtDepth")->setText(t);
    }
    void FillOffset(OffsetFeedDialog& w, const char* f, const char* a, const char* b, const char* d,
                    const char* p) {
        Box(w, "txtFreq")->setText(f);
        Box(w, "txtLargeDiameter")->setText(a);
        Box(w, "txtSmallDiameter")->setText(b);
        Box(w, "txtDepth")->setText(d);
        Box(w, "txtOdepthPosition")->setText(p);
    }
    // Answers the folder and name boxes of one save.
    void ScriptSave(const QString& name, BoxAnswer view = BoxAnswer::No) {
        platform.folderAnswers.push_back(dir.path());
        platform.inputAnswers.push_back(name);
        platform.boxAnswers.push_back(view);
    }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    QWidget owner;
    test::FakeMainWindow main;
};

const char* kExampleOutput =
    "f/D = 0.68\nFocal Length = 409.09 mm.\nIllumination angle for feed = 80.5 degrees\n"
    "Space attenuation = 1.10 dB \nDesired taper = 8.90 db for 10 dB edge illumination\n"
    "A simple feed horn would have a diameter of 1.41 wavelengths for a 3 dB beamwidth of 46.75 "
    "degrees\nGain at 50% efficiency = 20.74 dBi";

} // namespace

TEST_F(FeedWindows, CentredCopiesTheMainWindowBoxesAndMode) {
    struct Case {
        bool diameterDepth;
        const char* diameter;
        const char* depth;
        const char* label;
        const char* expectedDepth;
    };
    const Case cases[] = {
        {false, "48", "0.5", "Enter f/D", "0.5"},
        {true, "100", "10", "Enter Depth", "10"},
        {true, "", "", "Enter Depth", ""},
        {false, "48", "", "Enter f/D", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label + std::string(" ") + c.diameter + "/" + c.depth);
        main.state.inputMode =
            c.diameterDepth ? InputMode::DiameterDepth : InputMode::DiameterFocalRatio;
        main.diameter = c.diameter;
        main.depth = c.depth;
        CentredFeedDialog w(main);
        EXPECT_EQ(w.findChild<QLabel*>("lblDepth_f_over_D")->text(), c.label);
        EXPECT_EQ(Box(w, "txtDiameter")->text(), c.diameter);
        EXPECT_EQ(Box(w, "txtDepth")->text(), c.expectedDepth);
        EXPECT_EQ(Box(w, "txtDepth")->accessibleName(), c.label);
        EXPECT_EQ(
            Output(w).toStdString(),
            QString::fromStdString(feed::CentredIntroText()).replace("\r\n", "\n").toStdString());
        EXPECT_FALSE(w.findChild<QRadioButton*>("optUnits(0)")->isChecked());
        EXPECT_FALSE(w.findChild<QRadioButton*>("optUnits(1)")->isChecked());
        EXPECT_TRUE(w.findChild<QPushButton*>("btnSave")->isEnabled());
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FeedWindows, CentredWithoutUnitsSelectsMillimetresAndCalculates) {
    main.diameter = "600";
    main.depth = "55";
    CentredFeedDialog w(main);
    Box(w, "txtFreq")->setText("2450");
    Click(w, "btnCalc");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].caption, "No Units Selected");
    EXPECT_EQ(platform.boxes[0].text,
              "You did not select Units: Inches or Millimeters\r\nMillimeters will be selected");
    EXPECT_TRUE(w.findChild<QRadioButton*>("optUnits(0)")->isChecked());
    EXPECT_EQ(Output(w), kExampleOutput);
    EXPECT_TRUE(w.findChild<QPushButton*>("btnSave")->isEnabled());
    EXPECT_EQ(main.state.results.model.depth, 55);
    EXPECT_NEAR(main.state.feedFOverD, 0.681818, 1e-6);
}

TEST_F(FeedWindows, CentredUnitPickRecalculatesOrEmpties) {
    CentredFeedDialog w(main);
    FillCentred(w, "2450", "24", "2.5");
    w.findChild<QRadioButton*>("optUnits(1)")->setChecked(true);
    EXPECT_TRUE(Output(w).startsWith("f/D = 0.60\nFocal Length = 14.40 in.\n"));
    EXPECT_EQ(w.findChild<QLabel*>("lblUnits(0)")->text(), "in.");
    EXPECT_EQ(w.findChild<QLabel*>("lblUnits(1)")->text(), "in.");

    Box(w, "txtDepth")->setText("deep");
    w.findChild<QRadioButton*>("optUnits(0)")->setChecked(true);
    EXPECT_EQ(Output(w), "");
    EXPECT_EQ(w.findChild<QLabel*>("lblUnits(0)")->text(), "mm.");
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FeedWindows, CentredRefusalsAndFailures) {
    CentredFeedDialog w(main);
    w.show();
    FillCentred(w, "2450", "600", "55");
    w.findChild<QRadioButton*>("optUnits(0)")->setChecked(true);
    ASSERT_EQ(Output(w), kExampleOutput);

    // A refused box: message, focus with the whole text selected; the result box keeps its text.
    Box(w, "txtDiameter")->setText("six");
    Click(w, "btnCalc");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Non-numeric input for Diameter");
    EXPECT_EQ(platform.boxes[0].caption, "Please enter ONLY numeric values");
    EXPECT_EQ(w.focusWidget(), Box(w, "txtDiameter"));
    EXPECT_EQ(Box(w, "txtDiameter")->selectedText(), "six");
    EXPECT_FALSE(w.findChild<QPushButton*>("btnSave")->isEnabled());
    EXPECT_EQ(Output(w), kExampleOutput);

    // An arithmetic failure: error box, empty result box, Save disabled.
    main.state.inputMode = InputMode::DiameterFocalRatio;
    FillCentred(w, "2450", "600", "0.15");
    Click(w, "btnCalc");
    ASSERT_EQ(platform.ErrorTexts().size(), 1u);
    EXPECT_EQ(platform.ErrorTexts()[0],
              "There was an Error\r\n\r\nThe Error was: Error Number 5 : Invalid procedure call or "
              "argument\r\n\r\nPlease Verify the the Dimensions");
    EXPECT_EQ(Output(w), "");
    EXPECT_FALSE(w.findChild<QPushButton*>("btnSave")->isEnabled());
    EXPECT_EQ(main.state.feedFOverD, 0.15);
}

TEST_F(FeedWindows, CentredSaveAfterTheExample) {
    CentredFeedDialog w(main);
    FillCentred(w, "2450", "600", "55");
    w.findChild<QRadioButton*>("optUnits(0)")->setChecked(true);
    ScriptSave("dish", BoxAnswer::Yes);
    Click(w, "btnSave");
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.folders[0].title, "Select the Folder for the File");
    EXPECT_EQ(platform.inputs[0].defaultText, "Parabola Freq 2450 Diam 600 Depth 55.txt");
    EXPECT_EQ(platform.inputs[0].prompt, "Please Enter the Filename (ending with \".txt\")");
    EXPECT_EQ(platform.inputs[0].title, "Filename");
    const QString path = dir.path() + "/dish.txt";
    EXPECT_EQ(ReadFile(path), Golden("centred_example.txt"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].caption, "View Saved File?");
    EXPECT_EQ(platform.boxes[0].text, "The Parabola Data was saved to \r\n" + path);
    EXPECT_EQ(platform.shellOpened, std::vector<QString>{path});
}

TEST_F(FeedWindows, SavesBeforeAnyCalculation) {
    main.state.results.model.depth = 6.125;
    main.diameter = "48";
    main.depth = "0.5";
    main.state.inputMode = InputMode::DiameterFocalRatio;
    {
        CentredFeedDialog w(main);
        Box(w, "txtFreq")->setText("2450");
        ScriptSave("before.TXT");
        Click(w, "btnSave");
        EXPECT_EQ(platform.inputs.back().defaultText,
                  "Parabola Freq 2450 Diam 48 f_over_D 0.5.txt");
        const std::string expected =
            "Frequency\t2450 MHz\r\nDiameter \t48 in.\r\nDepth    \t6.13 in.\r\n"
            "f/D      \t0\r\n-------------------------\r\n" +
            feed::CentredIntroText() + "\r\n";
        EXPECT_EQ(ReadFile(dir.path() + "/before.TXT").toStdString(), expected);
        EXPECT_TRUE(platform.shellOpened.empty());
    }
    {
        OffsetFeedDialog w(main);
        ScriptSave("offset");
        Click(w, "btnSave");
        EXPECT_EQ(platform.inputs.back().defaultText,
                  "Parabola Offset Freq  LgDiam  SmDiam  Depth .txt");
        const QByteArray file = ReadFile(dir.path() + "/offset.txt");
        EXPECT_TRUE(file.startsWith("Frequency      \t MHz\r\nLarge Diameter \t mm.\r\n"));
        EXPECT_TRUE(file.endsWith(QByteArray::fromStdString(feed::OffsetIntroText() + "\r\n")));
    }
}

TEST_F(FeedWindows, OffsetCalculationAndItsFiles) {
    OffsetFeedDialog w(main);
    FillOffset(w, "2750", "333", "222", "11", "123");
    Click(w, "btnCalc");
    EXPECT_TRUE(Output(w).startsWith("The Focal Length is 572.23 mm.\n\n"));
    EXPECT_NEAR(main.state.feedFOverD, 0.868, 5e-4);

    ScriptSave("offset");
    Click(w, "btnSave");
    EXPECT_EQ(platform.inputs[0].defaultText,
              "Parabola Offset Freq 2750 LgDiam 333 SmDiam 222 Depth 11.txt");
    EXPECT_EQ(ReadFile(dir.path() + "/offset.txt"), Golden("offset_sample.txt"));

    // A centred save without a centred calculation writes the offset dish's f/D.
    main.state.results.model.depth = 10;
    CentredFeedDialog c(main);
    FillCentred(c, "2450", "100", "10");
    ScriptSave("centred");
    Click(c, "btnSave");
    const QByteArray file = ReadFile(dir.path() + "/centred.txt");
    const std::string line4 =
        "f/D      \t" + GeneralNumberText(main.state.feedFOverD, '.') + "\r\n";
    EXPECT_NE(file.indexOf(QByteArray::fromStdString("Depth    \t10.00 in.\r\n" + line4)), -1)
        << file.toStdString();
}

TEST_F(FeedWindows, OffsetUnitPickEmptiesThenRecalculates) {
    OffsetFeedDialog w(main);
    EXPECT_EQ(w.findChild<QLabel*>("lblUnits(0)")->text(), "mm");
    FillOffset(w, "2750", "13.1102362204724", "8.74015748031496", "0.433070866141732",
               "4.84251968503937");
    w.findChild<QRadioButton*>("optUnits(0)")->setChecked(true);
    EXPECT_TRUE(Output(w).startsWith("The Focal Length is 22.53 in.\n\n"));
    for (const char* name : {"lblUnits(0)", "lblUnits(1)", "lblUnits(2)", "lblUnits(3)"})
        EXPECT_EQ(w.findChild<QLabel*>(name)->text(), "in.");

    Box(w, "txtDepth")->setText("");
    w.findChild<QRadioButton*>("optUnits(1)")->setChecked(true);
    EXPECT_EQ(Output(w), "");
    EXPECT_EQ(w.findChild<QLabel*>("lblUnits(3)")->text(), "mm.");
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FeedWindows, OffsetRefusalsAndFailures) {
    OffsetFeedDialog w(main);
    w.show();
    main.state.feedFOverD = 0.42;
    FillOffset(w, "2750", "100", "222", "11", "123");
    Click(w, "btnCalc");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].caption, "Please Check the Entries for Lg and Sm Axes");
    EXPECT_EQ(main.state.feedFOverD, 0.42);

    FillOffset(w, "2750", "333", "222", "x", "123");
    Click(w, "btnCalc");
    EXPECT_EQ(platform.boxes.back().text, "A Non-Numeric Value was entered in the Depth Textbox");
    EXPECT_EQ(w.focusWidget(), Box(w, "txtDepth"));
    EXPECT_EQ(Box(w, "txtDepth")->selectedText(), "");

    FillOffset(w, "2750", "333", "222", "11", "123");
    Click(w, "btnCalc");
    ASSERT_TRUE(w.Illustration()->HasDrawing());
    Box(w, "txtDepth")->setText("0");
    Click(w, "btnCalc");
    ASSERT_EQ(platform.ErrorTexts().size(), 1u);
    EXPECT_EQ(
        platform.ErrorTexts()[0],
        "There was an Error\r\n\r\nThe Error was: Error Number 11 : Division by zero\r\n\r\nPlease "
        "Verify the Dimensions that are entered into this program.");
    EXPECT_EQ(Output(w), "");
    EXPECT_EQ(main.state.feedFOverD, 0);
    EXPECT_FALSE(w.Illustration()->HasDrawing());
    EXPECT_FALSE(w.Backdrop()->HasDrawing());
    QImage cleared = w.Illustration()->Layer();
    EXPECT_EQ(cleared, [&] {
        QImage empty(cleared.size(), cleared.format());
        empty.fill(Qt::transparent);
        return empty;
    }());
}

TEST_F(FeedWindows, KeyboardAndAccessibleNames) {
    main.diameter = "600";
    main.depth = "55";
    CentredFeedDialog c(main);
    OffsetFeedDialog o(main);
    for (QDialog* w : {static_cast<QDialog*>(&c), static_cast<QDialog*>(&o)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (!(child->focusPolicy() & Qt::TabFocus))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child);
            ASSERT_TRUE(a);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << child->objectName().toStdString();
        }
    }
    EXPECT_EQ(Box(o, "txtOdepthPosition")->accessibleName(),
              "Distance of deepest pt from bottom edge along large axis");
    EXPECT_EQ(c.findChild<QPushButton*>("btnSave")->accessibleDescription(), "Save Data to File");

    // Tab runs through the inputs in reading order.
    c.show();
    Box(c, "txtFreq")->setFocus();
    std::vector<std::string> order;
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(c.focusWidget());
        order.push_back(c.focusWidget()->objectName().toStdString());
        QTest::keyClick(c.focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"txtFreq", "txtDiameter", "txtDepth", "optUnits(0)",
                                               "optUnits(1)", "btnCalc", "btnSave"}));

    // Enter in a box calculates; Esc closes the window.
    Box(c, "txtFreq")->setText("2450");
    c.findChild<QRadioButton*>("optUnits(0)")->setChecked(true);
    Box(c, "txtDepth")->setFocus();
    c.findChild<QPlainTextEdit*>("txtOutput")->clear();
    QTest::keyClick(Box(c, "txtDepth"), Qt::Key_Return);
    EXPECT_EQ(Output(c), kExampleOutput);
    QTest::keyClick(Box(c, "txtDepth"), Qt::Key_Escape);
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(c.result(), QDialog::Rejected);
}

TEST_F(FeedWindows, CaptionsAndOptionsShowWhole) {
    CentredFeedDialog centred(main);
    OffsetFeedDialog offset(main);
    for (QDialog* w : {static_cast<QDialog*>(&centred), static_cast<QDialog*>(&offset)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        // Every caption as high as its lines need, descenders included.
        for (QLabel* label : w->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            EXPECT_GE(label->height(), needed);
            EXPECT_GE(label->width(), label->wordWrap() ? 1 : label->sizeHint().width());
        }
        // Each unit option as wide as its caption, clear of the other.
        auto options = w->findChildren<QRadioButton*>();
        ASSERT_EQ(options.size(), 2);
        std::sort(options.begin(), options.end(),
                  [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (QRadioButton* option : options)
            EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();
        EXPECT_GT(options[1]->x(), options[0]->geometry().right() + 2);
        EXPECT_TRUE(options[1]->parentWidget()->rect().contains(options[1]->geometry()));
    }
    // The two-line caption keeps both lines, above the units row.
    auto* twoLines = offset.findChild<QLabel*>("Label4");
    EXPECT_GE(twoLines->height(), 2 * twoLines->fontMetrics().lineSpacing());
    EXPECT_LT(twoLines->geometry().bottom(), offset.findChild<QLabel*>("Label2(5)")->y());
}
