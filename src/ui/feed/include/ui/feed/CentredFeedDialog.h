// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The centred-feed calculator window: frequency, diameter and depth (or f/D,
// following the main window's input mode), the unit options, Calculate,
// Save and Exit, and the result box. Opened modally from the main window.
#include <QDialog>
#include <string>

#include "feed/CentredFeed.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quorvane {

class MainWindowAccess;

class CentredFeedDialog : public QDialog {
public:
    explicit CentredFeedDialog(MainWindowAccess& main, QWidget* parent = nullptr);

    // The Calculate action (also run by a unit pick with three numeric boxes).
    void Calculate();
    // The unit options' action: 0 "mm.", 1 "in.".
    void UnitPicked(int index);
    void Save();

    // The last calculation's values (the window's fields).
    const feed::CentredFeedValues& Values() const { return values_; }

private:
    void Load();
    void BuildControls();
    InputMode Mode() const;
    QLineEdit* Box(int index) const;

    MainWindowAccess& main_;
    LengthUnit unit_ = LengthUnit::Millimetre; // unit factor 1.0, label "mm."
    feed::CentredFeedValues values_;

    QGroupBox* inputsGroup_ = nullptr;
    QLineEdit* frequencyEdit_ = nullptr;
    QLineEdit* diameterEdit_ = nullptr;
    QLineEdit* depthEdit_ = nullptr;
    QLabel* depthCaption_ = nullptr;
    QLabel* unitLabels_[2] = {};
    QRadioButton* unitOptions_[2] = {};
    QPushButton* calculateButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPlainTextEdit* resultBox_ = nullptr;
};

} // namespace quorvane
