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

class frmWifiOffset : public QDialog {
public:
    explicit frmWifiOffset(MainWindowAccess& main, QWidget* parent = nullptr);

    void Calculate();
    // The unit options' action: 0 "inches", 1 "mm".
    void UnitPicked(int index);
    void Save();

    const feed::OffsetFeedValues& Values() const { return values_; }
    // Picture1 (the illustration with the annotations) and Picture2 behind it.
    FeedPictureSurface* Picture1() const { return picture1_; }
    FeedPictureSurface* Picture2() const { return picture2_; }

private:
    void Load();
    void BuildControls();
    QLineEdit* Box(int index) const;
    feed::OffsetTexts Texts() const;

    MainWindowAccess& main_;
    feed::OffsetFeedValues values_;

    QLineEdit* txtFreq_ = nullptr;
    QLineEdit* txtLargeDiameter_ = nullptr;
    QLineEdit* txtSmallDiameter_ = nullptr;
    QLineEdit* txtDepth_ = nullptr;
    QLineEdit* txtOdepthPosition_ = nullptr;
    QLabel* lblUnits_[4] = {};
    QRadioButton* optUnits_[2] = {};
    QPushButton* btnCalc_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPushButton* btnExit_ = nullptr;
    FeedPictureSurface* picture1_ = nullptr;
    FeedPictureSurface* picture2_ = nullptr;
    QPlainTextEdit* txtOutput_ = nullptr;
};

} // namespace quorvane
