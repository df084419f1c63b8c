// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Build Templates window: a dish cut into petals, a one-piece pattern
// or a rib. The dish's diameter and depth (or f/D) have boxes of their own,
// filled from the main window's dish when the window opens, decimal and
// never rounded. The choices on the left, the part
// drawn to scale in the middle, its key figures on the right (or the
// refusal of the choices), recalculated on every change; below, the saves
// (SVG, DXF, tiled PDF) and the tiled printout. Opened modally from the
// Tools menu after a successful Calculate.
#include <QDialog>
#include <utility>
#include <vector>

#include "flows/TemplateSaves.h"
#include "ui/templates/TemplateChoices.h"

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quorvane {

class LengthBoxes;
class MainWindowAccess;
class TemplatePreview;

class BuildTemplatesDialog : public QDialog {
    Q_OBJECT

public:
    explicit BuildTemplatesDialog(MainWindowAccess& main, QWidget* parent = nullptr);

    // The choices as the controls hold them now.
    TemplateChoices Choices() const;
    // The last calculation.
    const TemplateOutcome& Outcome() const { return outcome_; }

    void Recalculate();
    void Save(TemplateFile file);
    void Print();

private:
    void BuildControls();
    QWidget* BuildDishGroup();
    QWidget* BuildPartGroup();
    QWidget* BuildPetalsGroup();
    QWidget* BuildRibGroup();
    QWidget* BuildPaperGroup();
    QWidget* BuildFiguresGroup();
    QLayout* BuildButtons();
    void SetUpLengths();
    void ConnectControls();
    void AddLengthRow(QFormLayout* form, const QString& caption, QWidget* field);
    void DishModePicked();
    void UnitPicked();
    // The choices from the last window of the run (or of the last run), and
    // back after every change.
    void RestoreChoices();
    void KeepChoices() const;
    void ShowOutcome();
    QString PartName() const;
    QString PartDescription() const;

    MainWindowAccess& main_;
    char separator_;
    TemplateOutcome outcome_;
    bool updating_ = false; // texts rewritten by the window itself
    // Every box of a length, shown in the unit; a new unit converts them.
    LengthBoxes* lengths_ = nullptr;
    // The captions of the boxes that hold lengths, without their unit.
    std::vector<std::pair<QLabel*, QString>> lengthCaptions_;

    QLineEdit* diameterEdit_ = nullptr;
    QComboBox* dishModeBox_ = nullptr;
    QLabel* secondCaption_ = nullptr;
    QLineEdit* secondEdit_ = nullptr;
    int segments_ = 16; // the main window's straight segments, for the rib's ticks
    QRadioButton* petalsOption_ = nullptr;
    QRadioButton* onePieceOption_ = nullptr;
    QRadioButton* ribOption_ = nullptr;
    QLineEdit* hubEdit_ = nullptr;
    QGroupBox* petalsGroup_ = nullptr;
    QComboBox* methodBox_ = nullptr;
    QSpinBox* countBox_ = nullptr;
    QLineEdit* allowanceEdit_ = nullptr;
    QGroupBox* ribGroup_ = nullptr;
    QLineEdit* thicknessEdit_ = nullptr;
    QLineEdit* kerfEdit_ = nullptr;
    QLineEdit* baseEdit_ = nullptr;
    QLineEdit* ringsEdit_ = nullptr;
    QComboBox* unitBox_ = nullptr;
    QComboBox* paperBox_ = nullptr;
    QLineEdit* marginEdit_ = nullptr;
    QLineEdit* overlapEdit_ = nullptr;
    TemplatePreview* preview_ = nullptr;
    QGroupBox* figuresGroup_ = nullptr;
    QFormLayout* figuresLayout_ = nullptr;
    QLabel* refusalLabel_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    QPushButton* saveSvgButton_ = nullptr;
    QPushButton* saveDxfButton_ = nullptr;
    QPushButton* savePdfButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// The Tools menu's "Build Templates...": a fresh window, shown modally.
void OpenBuildTemplatesDialog(MainWindowAccess& main);

} // namespace quorvane
