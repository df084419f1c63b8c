#include "ui/feed/frmWifiCentered.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "feed/FeedTexts.h"
#include "flows/MainWindowAccess.h"
#include "platform/Platform.h"
#include "ui/common/Layout.h"
#include "ui/common/Twips.h"
#include "ui/feed/FeedDialogFont.h"
#include "ui/feed/FeedResultBox.h"
#include "ui/feed/FeedResultFiles.h"

namespace quorvane {

frmWifiCentered::frmWifiCentered(MainWindowAccess& main, QWidget* parent)
    : QDialog(parent ? parent : main.Window()), main_(main) {
    setObjectName("frmWifiCentered");
    setWindowTitle("Wifi Calculations for Parabolic Dish with Centered Feedhorn");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFont(FeedWindowFont());
    setFixedSize(TwipsToPixels(10590), TwipsToPixels(2370));
    BuildControls();
    Load();
    // Centred on the main window.
    if (QWidget* owner = parentWidget()) {
        const QRect g = owner->window()->frameGeometry();
        move(g.center() - rect().center());
    }
}

void frmWifiCentered::BuildControls() {
    frame1_ = new QGroupBox("Inputs", this);
    frame1_->setObjectName("Frame1");
    frame1_->setGeometry(TwipsRect(90, 120, 3285, 1725));

    auto* label0 = NewLabel(frame1_, "Label1(0)", "Enter Frequency", {180, 360, 0, 0});
    txtFreq_ = NewTextBox(frame1_, "txtFreq", {1440, 270, 1245, 285}, label0);
    NewLabel(frame1_, "Label2(0)", "MHz", {2760, 360, 0, 0});
    txtFreq_->setAccessibleDescription("MHz");

    auto* label1 = NewLabel(frame1_, "Label1(1)", "Enter Diameter", {180, 690, 0, 0});
    txtDiameter_ = NewTextBox(frame1_, "txtDiameter", {1440, 600, 1245, 285}, label1);
    lblUnits_[0] = NewLabel(frame1_, "lblUnits(0)", "mm.", {2760, 690, 0, 0});

    lblDepthfoverD_ = NewLabel(frame1_, "lblDepth_f_over_D", "Enter Depth", {180, 1020, 0, 0});
    txtDepth_ = NewTextBox(frame1_, "txtDepth", {1440, 930, 1245, 285}, lblDepthfoverD_);
    lblUnits_[1] = NewLabel(frame1_, "lblUnits(1)", "mm.", {2760, 1020, 0, 0});

    auto* label3 = NewLabel(frame1_, "Label1(3)", "Select Units", {180, 1380, 0, 0});
    optUnits_[0] = NewOption(frame1_, "optUnits(0)", "mm.", {1440, 1350, 585, 255});
    optUnits_[1] = NewOption(frame1_, "optUnits(1)", "in.", {2070, 1350, 585, 255});
    label3->setBuddy(optUnits_[0]);
    optUnits_[0]->setAccessibleName("Select Units: mm.");
    optUnits_[1]->setAccessibleName("Select Units: in.");

    btnCalc_ = NewButton(this, "btnCalc", "&Calculate", {}, {90, 1920, 1100, 375},
                         FocusedEnter::PressesDefaultButton);
    btnSave_ = NewButton(this, "btnSave", "&Save", "Save Data to File", {1185, 1920, 1100, 375},
                         FocusedEnter::PressesDefaultButton);
    btnExit_ = NewButton(this, "btnExit", "E&xit", "Close this Form", {2280, 1920, 1100, 375},
                         FocusedEnter::PressesDefaultButton);
    btnCalc_->setDefault(true); // Enter calculates; Esc closes the window like Exit

    txtOutput_ = NewFeedResultBox(this, TwipsRect(3480, 180, 7000, 2085));

    for (int i = 0; i < 2; ++i)
        connect(optUnits_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                UnitPicked(i);
        });
    connect(btnCalc_, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(btnSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(btnExit_, &QPushButton::clicked, this, [this] { reject(); });

    // Reading order: the inputs, the units, the buttons, then the result box.
    QWidget* order[] = {txtFreq_, txtDiameter_, txtDepth_, optUnits_[0], optUnits_[1],
                        btnCalc_, btnSave_,     btnExit_,  txtOutput_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmWifiCentered::Load() {
    try {
        SetResultBoxText(txtOutput_, feed::CentredIntroText());
        unit_ = feed::CentredUnit::Millimetres;
        lblDepthfoverD_->setText(main_.DiameterDepthChecked() ? "Enter Depth" : "Enter f/D");
        lblDepthfoverD_->adjustSize();
        txtDepth_->setAccessibleName(lblDepthfoverD_->text());
        if (!main_.DepthText().isEmpty())
            txtDepth_->setText(main_.DepthText());
        txtDiameter_->setText(main_.DiameterText());
        txtDiameter_->setAccessibleDescription("mm.");
        if (Mode() == InputMode::DiameterDepth)
            txtDepth_->setAccessibleDescription("mm.");
        ThePlatform().ProcessEvents();
    } catch (const RuntimeError& e) {
        ReportError("Form Wifi Form_Load Event", e.Number(),
                    QString::fromStdString(e.Description()));
    }
}

InputMode frmWifiCentered::Mode() const {
    return main_.DiameterDepthChecked() ? InputMode::DiameterDepth : InputMode::DiamfoverD;
}

QLineEdit* frmWifiCentered::Box(int index) const {
    switch (index) {
    case feed::kCentredFrequency:
        return txtFreq_;
    case feed::kCentredDiameter:
        return txtDiameter_;
    default:
        return txtDepth_;
    }
}

void frmWifiCentered::Calculate() {
    btnSave_->setEnabled(false);
    values_.resultText.clear();
    const char sep = main_.DecimalSeparator();
    const feed::CentredTexts texts{txtFreq_->text().toStdString(),
                                   txtDiameter_->text().toStdString(),
                                   txtDepth_->text().toStdString()};
    if (auto m = feed::CheckCentredTexts(texts, Mode(), sep)) {
        ThePlatform().MessageBox(QString::fromStdString(m->text),
                                 QString::fromStdString(m->caption), BoxIcon::None, BoxButtons::Ok);
        QLineEdit* box = Box(m->box);
        box->setFocus();
        box->selectAll();
        return;
    }
    if (!optUnits_[0]->isChecked() && !optUnits_[1]->isChecked()) {
        const auto m = feed::NoUnitsSelectedMessage();
        ThePlatform().MessageBox(QString::fromStdString(m.text), QString::fromStdString(m.caption),
                                 BoxIcon::None, BoxButtons::Ok);
        // The focus moves to "mm.", which selects it; its action calculates afresh.
        optUnits_[0]->setFocus();
        optUnits_[0]->setChecked(true);
        return;
    }
    AppState& state = main_.State();
    try {
        values_ = feed::RunCentredFeed(texts, Mode(), unit_,
                                       {state.results.model.Depth, state.feedFOverD}, sep)
                      .values;
        SetResultBoxText(txtOutput_, values_.resultText);
        btnSave_->setEnabled(true);
        ThePlatform().ProcessEvents();
    } catch (const RuntimeError& e) {
        btnSave_->setEnabled(false);
        txtOutput_->clear();
        ReportError("btnCalc_Click", e.Number(), QString::fromStdString(e.Description()));
    }
}

void frmWifiCentered::UnitPicked(int index) {
    unit_ = index == 0 ? feed::CentredUnit::Millimetres : feed::CentredUnit::Inches;
    const QString label = feed::CentredUnitLabel(unit_);
    for (QLabel* l : lblUnits_)
        l->setText(label);
    txtDiameter_->setAccessibleDescription(label);
    if (Mode() == InputMode::DiameterDepth)
        txtDepth_->setAccessibleDescription(label);
    const char sep = main_.DecimalSeparator();
    if (IsNumericText(txtFreq_->text().toStdString(), sep) &&
        IsNumericText(txtDiameter_->text().toStdString(), sep) &&
        IsNumericText(txtDepth_->text().toStdString(), sep))
        btnCalc_->click();
    else
        txtOutput_->clear();
}

void frmWifiCentered::Save() {
    SaveWifiTextFile(main_, {txtFreq_->text().toStdString(), txtDiameter_->text().toStdString(),
                             txtDepth_->text().toStdString(), optUnits_[0]->isChecked(),
                             ResultBoxText(txtOutput_)});
}

} // namespace quorvane
