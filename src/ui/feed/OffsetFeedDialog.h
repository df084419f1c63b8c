// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The offset-feed calculator window: frequency and the four measurements of
// an oval offset dish, the unit options, Calculate, Save and Exit, the
// annotated illustration and the result box. Opened modally from the main
// window.
#include <QDialog>

#include "feed/OffsetFeed.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quorvane {

class FeedPictureSurface;
class MainWindowAccess;

class OffsetFeedDialog : public QDialog {
public:
    explicit OffsetFeedDialog(MainWindowAccess& main, QWidget* parent = nullptr);

    void Calculate();
    // The unit options' action: 0 "inches", 1 "mm".
    void UnitPicked(int index);
    void Save();

    const feed::OffsetFeedValues& Values() const { return values_; }
    // The illustration with the annotations (object name Picture1) and the
    // surface behind it (Picture2).
    FeedPictureSurface* Illustration() const { return illustration_; }
    FeedPictureSurface* Backdrop() const { return backdrop_; }
    // Below the result box, shown only for a dish whose rim puts the vertex
    // clearly off the bottom edge: the note and the button that opens the
    // Offset Dish window with the same measurements.
    QLabel* ClearanceNote() const { return noteLabel_; }
    QPushButton* OffsetDishButton() const { return noteButton_; }

private:
    void Load();
    void BuildControls();
    QLineEdit* Box(int index) const;
    feed::OffsetTexts Texts() const;
    void ShowClearanceNote();
    void HideClearanceNote();
    void OpenOffsetDish();

    MainWindowAccess& main_;
    feed::OffsetFeedValues values_;

    QLineEdit* frequencyEdit_ = nullptr;
    QLineEdit* largeAxisEdit_ = nullptr;
    QLineEdit* smallAxisEdit_ = nullptr;
    QLineEdit* depthEdit_ = nullptr;
    QLineEdit* deepestPositionEdit_ = nullptr;
    QLabel* unitLabels_[4] = {};
    QRadioButton* unitOptions_[2] = {};
    QPushButton* calculateButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    FeedPictureSurface* illustration_ = nullptr;
    FeedPictureSurface* backdrop_ = nullptr;
    QPlainTextEdit* resultBox_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QPushButton* noteButton_ = nullptr;
};

} // namespace quorvane
