// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Dish Performance window: the antenna budget of a dish (its diameter
// and depth or f/D in boxes of their own, filled from the main window's dish
// when the window opens, decimal and never rounded)
// (a table of every factor in % and dB down to the gain, the other figures,
// and a plot of the feed's efficiencies), the feed horn for the frequency,
// and the sun's spot at the focus. Every figure is worked out again as the
// user types; a refused input shows as a message in its section and marks
// its box. Opened modally from the Tools menu after a successful Calculate.
#include <QDialog>
#include <optional>
#include <utility>
#include <vector>

#include "performance/PerformanceTexts.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace quorvane {

class EfficiencyPlot;
class LengthBoxes;
struct KeptBox;
class MainWindowAccess;
class PatternSection;
class SolarTraceSection;

class PerformanceWindow : public QDialog {
    Q_OBJECT

public:
    explicit PerformanceWindow(MainWindowAccess& main, QWidget* parent = nullptr);

    // Every figure again from the boxes as they stand; each box's change
    // runs it.
    void Recalculate();

    // The last budget worked out, if the inputs were accepted.
    const std::optional<performance::DishBudget>& Budget() const { return budget_; }
    EfficiencyPlot* Plot() const { return plot_; }
    PatternSection* Pattern() const { return pattern_; }
    SolarTraceSection* Trace() const { return trace_; }

private:
    void BuildControls();
    QWidget* BuildBudgetSection();
    QWidget* BuildHornSection();
    QWidget* BuildSolarSection();
    void ConnectRecalculation();
    // The choices from the last window of the run (or of the last run) in
    // the unit the Tools windows share, and back after every change.
    void SetUpChoices();
    void KeepChoices() const;
    std::optional<int> MainSegments() const;
    LengthUnit Unit() const;
    std::vector<KeptBox> ChoiceBoxes() const;
    // A box's text for the calculation: a converted length in full.
    std::string Typed(const QLineEdit* box) const;
    void UpdateEnabledBoxes();

    performance::Outcome<performance::DishSize> Dish() const;
    performance::BudgetTexts BudgetInputTexts() const;
    void ShowBudget(const performance::Outcome<performance::DishBudget>& result,
                    const performance::Outcome<performance::DishSize>& dish);
    void ShowHorn(const performance::Outcome<performance::HornFigures>& result);
    void ShowSolar(const performance::Outcome<performance::SolarFigures>& result, LengthUnit unit);
    // Each section's message, and the mark on every box a section refuses.
    void ShowRefusals(const std::vector<std::pair<QLabel*, const performance::Refusal*>>& sections);
    QWidget* BoxFor(const performance::Field& name) const;

    MainWindowAccess& main_;
    char separator_ = '.';
    bool building_ = true;
    std::optional<performance::DishBudget> budget_;
    LengthBoxes* lengths_ = nullptr; // every box of a length, in the unit

    QLabel* dishLabel_ = nullptr;
    QLineEdit* diameterEdit_ = nullptr;
    QComboBox* dishModeBox_ = nullptr;
    QLabel* secondCaption_ = nullptr;
    QLineEdit* secondEdit_ = nullptr;
    QComboBox* unitBox_ = nullptr;
    QList<QLabel*> unitLabels_; // the unit beside every length box

    QLineEdit* frequencyEdit_ = nullptr;
    QButtonGroup* feedGroup_ = nullptr;
    QRadioButton* feedBest_ = nullptr;
    QRadioButton* feedExponent_ = nullptr;
    QRadioButton* feedTaper_ = nullptr;
    QLineEdit* exponentEdit_ = nullptr;
    QLineEdit* taperEdit_ = nullptr;
    QLineEdit* taperAngleEdit_ = nullptr;
    QButtonGroup* surfaceGroup_ = nullptr;
    QRadioButton* surfaceTyped_ = nullptr;
    QRadioButton* surfacePetals_ = nullptr;
    QRadioButton* surfaceSegments_ = nullptr;
    QLineEdit* rmsEdit_ = nullptr;
    QSpinBox* petalCount_ = nullptr;
    QLineEdit* blockageEdit_ = nullptr;
    QLineEdit* defocusEdit_ = nullptr;
    QLabel* budgetMessage_ = nullptr;
    QTableWidget* budgetTable_ = nullptr;
    QTableWidget* figuresTable_ = nullptr;
    QComboBox* plotAxisBox_ = nullptr;
    EfficiencyPlot* plot_ = nullptr;
    PatternSection* pattern_ = nullptr;
    SolarTraceSection* trace_ = nullptr;

    QLineEdit* canDiameterEdit_ = nullptr;
    QLabel* hornMessage_ = nullptr;
    QTableWidget* hornTable_ = nullptr;

    QLineEdit* facetEdit_ = nullptr;
    QLabel* solarMessage_ = nullptr;
    QTableWidget* solarTable_ = nullptr;
};

// Builds the window over the main window and shows it modally.
void OpenPerformanceWindow(MainWindowAccess& main);

} // namespace quorvane
