// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/feed/OffsetFeedDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "FeedResultBox.h"
#include "FeedWindowFrame.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "feed/FeedTexts.h"
#include "flows/FeedResultFiles.h"
#include "flows/MainWindowAccess.h"
#include "offsetdish/OffsetDishTexts.h"
#include "platform/Platform.h"
#include "platform/WaitCursor.h"
#include "ui/common/Layout.h"
#include "ui/common/Twips.h"
#include "ui/feed/FeedPictureSurface.h"
#include "ui/feed/OffsetIllustration.h"
#include "ui/offsetdish/OffsetDishWindow.h"

namespace quorvane {

namespace {

// The window's own height, and the strip below the result box that holds
// the clearance note, in twips.
constexpr int kWindowHeight = 7740;
constexpr int kNoteStripHeight = 900;

} // namespace

OffsetFeedDialog::OffsetFeedDialog(MainWindowAccess& main, QWidget* parent)
    : QDialog(parent ? parent : main.Window()), main_(main) {
    SetUpFeedWindow(*this, "frmWifiOffset",
                    "Wifi Calculations for Parabolic Dish with Offset Feedhorn", 8160, 7740);
    BuildControls();
    Load();
    // Centred on the screen.
    if (QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void OffsetFeedDialog::BuildControls() {
    auto* frame2 = new QGroupBox("Inputs", this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(TwipsRect(60, 30, 4275, 2595));

    struct Row {
        const char* labelName;
        const char* caption;
        int labelTop, labelHeight;
        const char* boxName;
        int boxTop;
        const char* unitName;
        int unitTop;
    };
    const Row rows[] = {
        {"Label2(0)", "Enter Frequency", 375, 195, "txtFreq", 330, nullptr, 375},
        {"Label2(1)", "Diameter of large axis of dish", 720, 195, "txtLargeDiameter", 675,
         "lblUnits(0)", 720},
        {"Label2(2)", "Diameter of small axis of dish", 1080, 195, "txtSmallDiameter", 1035,
         "lblUnits(1)", 1080},
        {"Label2(3)", "Depth of dish at deepest pt", 1440, 195, "txtDepth", 1395, "lblUnits(2)",
         1440},
        {"Label4", "Distance of deepest pt from bottom edge along large axis", 1695, 390,
         "txtOdepthPosition", 1755, "lblUnits(3)", 1800},
    };
    QLineEdit* boxes[5] = {};
    for (int i = 0; i < 5; ++i) {
        const Row& r = rows[i];
        QLabel* caption =
            NewLabel(frame2, r.labelName, r.caption, {270, r.labelTop, 2250, r.labelHeight});
        caption->setWordWrap(r.labelHeight > 195); // only the two-line caption wraps
        FitLabelHeight(caption);
        boxes[i] = NewTextBox(frame2, r.boxName, {2640, r.boxTop, 1000, 285}, caption);
        if (r.unitName) {
            unitLabels_[i - 1] = NewLabel(frame2, r.unitName, "mm", {3750, r.unitTop, 0, 0});
            boxes[i]->setAccessibleDescription("mm");
        } else {
            NewLabel(frame2, "Label3(0)", "MHz", {3720, r.unitTop, 0, 0});
            boxes[i]->setAccessibleDescription("MHz");
        }
    }
    frequencyEdit_ = boxes[0];
    largeAxisEdit_ = boxes[1];
    smallAxisEdit_ = boxes[2];
    depthEdit_ = boxes[3];
    deepestPositionEdit_ = boxes[4];

    auto* unitsCaption = NewLabel(frame2, "Label2(5)", "Units (all entries)", {270, 2250, 0, 0});
    unitOptions_[0] = NewOption(frame2, "optUnits(0)", "inches", {2310, 2220, 795, 255});
    unitOptions_[1] = NewOption(frame2, "optUnits(1)", "mm", {3180, 2220, 795, 255});
    KeepClearOf(unitOptions_[0], unitOptions_[1]);
    unitsCaption->setBuddy(unitOptions_[0]);
    unitOptions_[0]->setAccessibleName("Units (all entries): inches");
    unitOptions_[1]->setAccessibleName("Units (all entries): mm");
    unitOptions_[1]->setChecked(true);

    // A borderless holder of the three buttons; it overlaps the bottom of
    // the input frame, which stays on top so that the unit options remain
    // fully clickable.
    auto* frame3 = new QFrame(this);
    frame3->setObjectName("Frame3");
    frame3->setGeometry(TwipsRect(60, 2430, 4275, 1875));
    calculateButton_ = NewButton(frame3, "btnCalc", "&Calculate", {}, {210, 360, 3765, 450},
                                 FocusedEnter::PressesDefaultButton);
    saveButton_ = NewButton(frame3, "btnSave", "&Save to File", {}, {210, 810, 3765, 450},
                            FocusedEnter::PressesDefaultButton);
    exitButton_ = NewButton(frame3, "btnExit", "E&xit", {}, {210, 1260, 3765, 450},
                            FocusedEnter::PressesDefaultButton);
    calculateButton_->setDefault(true); // Enter calculates; Esc closes the window like Exit
    frame2->raise();

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(TwipsRect(4290, 30, 3795, 4275));
    backdrop_ = new FeedPictureSurface(frame1);
    backdrop_->setObjectName("Picture2");
    backdrop_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    backdrop_->setLineWidth(2);
    backdrop_->setGeometry(TwipsRect(120, 210, 3555, 3975));
    // Picture1 covers Picture2 with its own border over Picture2's, so that
    // both inner areas start at the same point.
    illustration_ = new FeedPictureSurface(backdrop_);
    illustration_->setObjectName("Picture1");
    illustration_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    illustration_->setLineWidth(2);
    illustration_->setGeometry(QRect(0, 0, TwipsToPixels(3555), TwipsToPixels(4335)));
    illustration_->SetBackgroundPicture(OffsetIllustration());
    illustration_->setAccessibleName("Offset dish illustration");
    backdrop_->setAccessibleName("Offset dish illustration");

    resultBox_ = NewFeedResultBox(this, TwipsRect(60, 4350, 8025, 3315));
    {
        QPalette p = resultBox_->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        resultBox_->setPalette(p);
    }

    // The note beside the results, outside the result text: below the result
    // box, where the window grows to show it.
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName("lblClearanceNote");
    noteLabel_->setAccessibleName("Note on the dish's clearance");
    noteLabel_->setWordWrap(true);
    noteLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noteLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    noteLabel_->setGeometry(TwipsRect(60, kWindowHeight, 6165, kNoteStripHeight - 60));
    noteLabel_->hide();
    noteButton_ =
        NewButton(this, "btnOffsetDish", "Offset Dish\u2026", {},
                  {6300, kWindowHeight + 60, 1785, 450}, FocusedEnter::PressesDefaultButton);
    noteButton_->setToolTip("Work out this dish with its clearance");
    noteButton_->hide();
    connect(noteButton_, &QPushButton::clicked, this, [this] { OpenOffsetDish(); });

    for (int i = 0; i < 2; ++i)
        connect(unitOptions_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                UnitPicked(i);
        });
    connect(calculateButton_, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { Save(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { reject(); });

    QWidget* order[] = {frequencyEdit_,       largeAxisEdit_,  smallAxisEdit_,  depthEdit_,
                        deepestPositionEdit_, unitOptions_[0], unitOptions_[1], calculateButton_,
                        saveButton_,          exitButton_,     resultBox_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void OffsetFeedDialog::Load() {
    SetResultBoxText(resultBox_, feed::OffsetIntroText());
    ThePlatform().ProcessEvents();
    illustration_->SetCoordinates(0, 1000, 1000, -1000);
}

QLineEdit* OffsetFeedDialog::Box(int index) const {
    QLineEdit* boxes[] = {frequencyEdit_, largeAxisEdit_, smallAxisEdit_, depthEdit_,
                          deepestPositionEdit_};
    return index >= 0 && index < 5 ? boxes[index] : nullptr;
}

feed::OffsetTexts OffsetFeedDialog::Texts() const {
    return {frequencyEdit_->text().toStdString(), largeAxisEdit_->text().toStdString(),
            smallAxisEdit_->text().toStdString(), depthEdit_->text().toStdString(),
            deepestPositionEdit_->text().toStdString()};
}

void OffsetFeedDialog::Calculate() {
    const char sep = main_.DecimalSeparator();
    const feed::OffsetTexts texts = Texts();
    if (auto m = feed::CheckOffsetTexts(texts, sep)) {
        ThePlatform().MessageBox(QString::fromStdString(m->message),
                                 QString::fromStdString(m->caption), BoxIcon::None, BoxButtons::Ok);
        if (QLineEdit* box = Box(m->box))
            box->setFocus();
        return;
    }
    WaitCursor wait;
    try {
        values_ =
            feed::RunOffsetFeed(texts, unitOptions_[0]->isChecked(), main_.State().feedFOverD, sep)
                .values;
        wait.Release();
        SetResultBoxText(resultBox_, values_.resultText);
        ThePlatform().ProcessEvents();
        backdrop_->Clear();
        DrawOffsetAnnotations(*illustration_, feed::MakeOffsetAnnotationTexts(values_, sep));
        ShowClearanceNote();
    } catch (const RuntimeError& e) {
        HideClearanceNote();
        illustration_->Clear();
        backdrop_->Clear();
        resultBox_->clear();
        ThePlatform().ProcessEvents();
        wait.Release();
        ReportError(e.Number(), QString::fromStdString(e.Description()));
    }
}

void OffsetFeedDialog::UnitPicked(int index) {
    resultBox_->clear();
    HideClearanceNote();
    ThePlatform().ProcessEvents();
    const QString label = index == 0 ? "in." : "mm.";
    for (QLabel* l : unitLabels_) {
        l->setText(label);
        l->adjustSize();
    }
    for (QLineEdit* box : {largeAxisEdit_, smallAxisEdit_, depthEdit_, deepestPositionEdit_})
        box->setAccessibleDescription(label);
    ThePlatform().ProcessEvents();
    const char sep = main_.DecimalSeparator();
    const feed::OffsetTexts t = Texts();
    bool allNumeric = true;
    for (const std::string* s :
         {&t.frequency, &t.largeAxis, &t.smallAxis, &t.depth, &t.deepestPosition})
        allNumeric = allNumeric && IsNumericText(*s, sep);
    if (allNumeric)
        calculateButton_->click();
}

void OffsetFeedDialog::Save() {
    const feed::OffsetTexts t = Texts();
    SaveOffsetResultFile(main_, {t.frequency, t.largeAxis, t.smallAxis, t.depth, t.deepestPosition,
                                 unitOptions_[0]->isChecked(), ResultBoxText(resultBox_)});
}

void OffsetFeedDialog::ShowClearanceNote() {
    // Only where the result text itself puts the vertex on the bottom edge.
    std::optional<std::string> note;
    if (values_.search.h < 1) {
        const char sep = main_.DecimalSeparator();
        const feed::OffsetTexts t = Texts();
        auto number = [sep](const std::string& text) { return *ParseNumericText(text, sep); };
        note = offsetdish::UnmodelledVertexNote(
            offsetdish::RequestFromOffsetFeed(
                number(t.frequency), number(t.largeAxis), number(t.smallAxis), number(t.depth),
                number(t.deepestPosition), unitOptions_[0]->isChecked()),
            sep);
    }
    if (!note) {
        HideClearanceNote();
        return;
    }
    noteLabel_->setText(QString::fromStdString(*note));
    noteLabel_->setFixedHeight(
        std::max(noteLabel_->heightForWidth(noteLabel_->width()), noteLabel_->height()));
    setFixedSize(width(), TwipsToPixels(kWindowHeight + kNoteStripHeight));
    noteLabel_->show();
    noteButton_->show();
}

void OffsetFeedDialog::HideClearanceNote() {
    noteLabel_->hide();
    noteButton_->hide();
    noteLabel_->clear();
    setFixedSize(width(), TwipsToPixels(kWindowHeight));
}

void OffsetFeedDialog::OpenOffsetDish() {
    const feed::OffsetTexts t = Texts();
    OffsetDishTexts texts;
    texts.width = QString::fromStdString(t.smallAxis);
    texts.height = QString::fromStdString(t.largeAxis);
    texts.depth = QString::fromStdString(t.depth);
    texts.deepest = QString::fromStdString(t.deepestPosition);
    texts.frequency = QString::fromStdString(t.frequency);
    texts.unit = unitOptions_[0]->isChecked() ? LengthUnit::Inch : LengthUnit::Millimetre;
    OpenOffsetDishWindow(this, main_.DecimalSeparator(), texts);
}

} // namespace quorvane
