// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/feed/CentredFeedDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "FeedResultBox.h"
#include "FeedWindowFrame.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "feed/FeedTexts.h"
#include "flows/FeedResultFiles.h"
#include "flows/MainWindowAccess.h"
#include "platform/Platform.h"
#include "ui/common/Layout.h"
#include "ui/common/Twips.h"

namespace quorvane {

CentredFeedDialog::CentredFeedDialog(MainWindowAccess& main, QWidget* parent)
    : QDialog(parent ? parent : main.Window()), main_(main) {
    SetUpFeedWindow(*this, "frmWifiCentered",
                    "Wifi Calculations for Parabolic Dish with Centered Feedhorn", 10590, 2370);
    BuildControls();
    Load();
    // Centred on the main window.
    if (QWidget* owner = parentWidget()) {
        const QRect g = owner->window()->frameGeometry();
        move(g.center() - rect().center());
    }
}

void CentredFeedDialog::BuildControls() {
    inputsGroup_ = new QGroupBox("Inputs", this);
    inputsGroup_->setObjectName("Frame1");
    inputsGroup_->setGeometry(TwipsRect(90, 120, 3285, 1725));

    auto* label0 = NewLabel(inputsGroup_, "Label1(0)", "Enter Frequency", {180, 360, 0, 0});
    frequencyEdit_ = NewTextBox(inputsGroup_, "txtFreq", {1440, 270, 1245, 285}, label0);
    NewLabel(inputsGroup_, "Label2(0)", "MHz", {2760, 360, 0, 0});
    frequencyEdit_->setAccessibleDescription("MHz");

    auto* label1 = NewLabel(inputsGroup_, "Label1(1)", "Enter Diameter", {180, 690, 0, 0});
    diameterEdit_ = NewTextBox(inputsGroup_, "txtDiameter", {1440, 600, 1245, 285}, label1);
    unitLabels_[0] = NewLabel(inputsGroup_, "lblUnits(0)", "mm.", {2760, 690, 0, 0});

    depthCaption_ = NewLabel(inputsGroup_, "lblDepth_f_over_D", "Enter Depth", {180, 1020, 0, 0});
    depthEdit_ = NewTextBox(inputsGroup_, "txtDepth", {1440, 930, 1245, 285}, depthCaption_);
    unitLabels_[1] = NewLabel(inputsGroup_, "lblUnits(1)", "mm.", {2760, 1020, 0, 0});

    auto* label3 = NewLabel(inputsGroup_, "Label1(3)", "Select Units", {180, 1380, 0, 0});
    unitOptions_[0] = NewOption(inputsGroup_, "optUnits(0)", "mm.", {1440, 1350, 585, 255});
    unitOptions_[1] = NewOption(inputsGroup_, "optUnits(1)", "in.", {2070, 1350, 585, 255});
    KeepClearOf(unitOptions_[0], unitOptions_[1]); // "mm." needs a little more than its place
    label3->setBuddy(unitOptions_[0]);
    unitOptions_[0]->setAccessibleName("Select Units: mm.");
    unitOptions_[1]->setAccessibleName("Select Units: in.");

    calculateButton_ = NewButton(this, "btnCalc", "&Calculate", {}, {90, 1920, 1100, 375},
                                 FocusedEnter::PressesDefaultButton);
    saveButton_ = NewButton(this, "btnSave", "&Save", "Save Data to File", {1185, 1920, 1100, 375},
                            FocusedEnter::PressesDefaultButton);
    exitButton_ = NewButton(this, "btnExit", "E&xit", "Close this Form", {2280, 1920, 1100, 375},
                            FocusedEnter::PressesDefaultButton);
    calculateButton_->setDefault(true); // Enter calculates; Esc closes the window like Exit

    resultBox_ = NewFeedResultBox(this, TwipsRect(3480, 180, 7000, 2085));

    for (int i = 0; i < 2; ++i)
        connect(unitOptions_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                UnitPicked(i);
        });
    connect(calculateButton_, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { Save(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { reject(); });

    // Reading order: the inputs, the units, the buttons, then the result box.
    QWidget* order[] = {frequencyEdit_,  diameterEdit_,   depthEdit_,
                        unitOptions_[0], unitOptions_[1], calculateButton_,
                        saveButton_,     exitButton_,     resultBox_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CentredFeedDialog::Load() {
    try {
        SetResultBoxText(resultBox_, feed::CentredIntroText());
        unit_ = LengthUnit::Millimetre;
        depthCaption_->setText(main_.DiameterDepthChecked() ? "Enter Depth" : "Enter f/D");
        depthCaption_->adjustSize();
        depthEdit_->setAccessibleName(depthCaption_->text());
        if (!main_.DepthText().isEmpty())
            depthEdit_->setText(main_.DepthText());
        diameterEdit_->setText(main_.DiameterText());
        diameterEdit_->setAccessibleDescription("mm.");
        if (Mode() == InputMode::DiameterDepth)
            depthEdit_->setAccessibleDescription("mm.");
        ThePlatform().ProcessEvents();
    } catch (const RuntimeError& e) {
        ReportError(e.Number(), QString::fromStdString(e.Description()));
    }
}

InputMode CentredFeedDialog::Mode() const {
    return main_.DiameterDepthChecked() ? InputMode::DiameterDepth : InputMode::DiameterFocalRatio;
}

QLineEdit* CentredFeedDialog::Box(int index) const {
    switch (index) {
    case feed::kCentredFrequency:
        return frequencyEdit_;
    case feed::kCentredDiameter:
        return diameterEdit_;
    default:
        return depthEdit_;
    }
}

void CentredFeedDialog::Calculate() {
    saveButton_->setEnabled(false);
    values_.resultText.clear();
    const char sep = main_.DecimalSeparator();
    const feed::CentredTexts texts{frequencyEdit_->text().toStdString(),
                                   diameterEdit_->text().toStdString(),
                                   depthEdit_->text().toStdString()};
    if (auto m = feed::CheckCentredTexts(texts, Mode(), sep)) {
        ThePlatform().MessageBox(QString::fromStdString(m->message),
                                 QString::fromStdString(m->caption), BoxIcon::None, BoxButtons::Ok);
        QLineEdit* box = Box(m->box);
        box->setFocus();
        box->selectAll();
        return;
    }
    if (!unitOptions_[0]->isChecked() && !unitOptions_[1]->isChecked()) {
        const auto m = feed::NoUnitsSelectedMessage();
        ThePlatform().MessageBox(QString::fromStdString(m.message),
                                 QString::fromStdString(m.caption), BoxIcon::None, BoxButtons::Ok);
        // The focus moves to "mm.", which selects it; its action calculates afresh.
        unitOptions_[0]->setFocus();
        unitOptions_[0]->setChecked(true);
        return;
    }
    AppState& state = main_.State();
    try {
        values_ = feed::RunCentredFeed(texts, Mode(), unit_,
                                       {state.results.model.depth, state.feedFOverD}, sep)
                      .values;
        SetResultBoxText(resultBox_, values_.resultText);
        saveButton_->setEnabled(true);
        ThePlatform().ProcessEvents();
    } catch (const RuntimeError& e) {
        saveButton_->setEnabled(false);
        resultBox_->clear();
        ReportError(e.Number(), QString::fromStdString(e.Description()));
    }
}

void CentredFeedDialog::UnitPicked(int index) {
    unit_ = index == 0 ? LengthUnit::Millimetre : LengthUnit::Inch;
    const QString label = feed::CentredUnitLabel(unit_);
    for (QLabel* l : unitLabels_)
        l->setText(label);
    diameterEdit_->setAccessibleDescription(label);
    if (Mode() == InputMode::DiameterDepth)
        depthEdit_->setAccessibleDescription(label);
    const char sep = main_.DecimalSeparator();
    if (IsNumericText(frequencyEdit_->text().toStdString(), sep) &&
        IsNumericText(diameterEdit_->text().toStdString(), sep) &&
        IsNumericText(depthEdit_->text().toStdString(), sep))
        calculateButton_->click();
    else
        resultBox_->clear();
}

void CentredFeedDialog::Save() {
    SaveCentredResultFile(main_,
                          {frequencyEdit_->text().toStdString(),
                           diameterEdit_->text().toStdString(), depthEdit_->text().toStdString(),
                           unitOptions_[0]->isChecked(), ResultBoxText(resultBox_)});
}

} // namespace quorvane
