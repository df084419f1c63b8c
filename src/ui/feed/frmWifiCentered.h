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

class frmWifiCentered : public QDialog {
public:
    explicit frmWifiCentered(MainWindowAccess& main, QWidget* parent = nullptr);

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
    feed::CentredUnit unit_ = feed::CentredUnit::Millimetres; // unit factor 1.0, label "mm."
    feed::CentredFeedValues values_;

    QGroupBox* frame1_ = nullptr;
    QLineEdit* txtFreq_ = nullptr;
    QLineEdit* txtDiameter_ = nullptr;
    QLineEdit* txtDepth_ = nullptr;
    QLabel* lblDepthfoverD_ = nullptr;
    QLabel* lblUnits_[2] = {};
    QRadioButton* optUnits_[2] = {};
    QPushButton* btnCalc_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPushButton* btnExit_ = nullptr;
    QPlainTextEdit* txtOutput_ = nullptr;
};

} // namespace quorvane
