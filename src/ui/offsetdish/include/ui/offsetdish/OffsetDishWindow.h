// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Offset Dish window: an offset dish as its owner measures it (width,
// height, depth, optionally where it is deepest, the unit, and for the gain a
// frequency and a feed), its figures in a table with what the measurements
// mean, and the dish drawn to scale with its parent paraboloid, focus and
// feed aim. Every figure is worked out again as the user types; a refused
// input shows its message and marks its box. Opened modally from the Tools
// menu, or from the offset-feed calculator with its measurements.
#include <QDialog>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Length.h"
#include "offsetdish/OffsetDish.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;

namespace quorvane {

class MainWindowAccess;
class OffsetDishDrawing;
struct KeptBox;

// The typed texts of the window's boxes.
struct OffsetDishTexts {
    QString width, height, depth, deepest, frequency;
    LengthUnit unit = LengthUnit::Millimetre;
};

class OffsetDishWindow : public QDialog {
    Q_OBJECT

public:
    explicit OffsetDishWindow(char separator, QWidget* parent = nullptr);

    // Puts the texts in their boxes (and the unit) and works the dish out.
    void SetTexts(const OffsetDishTexts& texts);

    // Every figure again from the boxes as they stand.
    void Recalculate();

    // The measurements, the unit and the feed, kept for the run and in the
    // settings under "offset_dish." keys. The window's unit is its own: the
    // dish is measured in it, and no other Tools window follows it.
    void RestoreChoices(const std::map<std::string, std::string>& kept);
    void KeepChoices(std::map<std::string, std::string>& kept) const;

    // The last dish worked out, if the inputs were accepted.
    const std::optional<offsetdish::OffsetDishResult>& Result() const { return result_; }
    OffsetDishDrawing* Drawing() const { return drawing_; }

private:
    void BuildControls();
    // The steps of BuildControls, in the order the boxes take the focus.
    QGroupBox* BuildInputs();
    void AddMeasurementRows(QGridLayout* grid, int& row);
    void AddFeedRows(QGridLayout* grid, int& row);
    QLabel* NewUnitLabel();
    QVBoxLayout* BuildFigures();
    QHBoxLayout* BuildButtons();
    void ConnectInputs();
    void UpdateEnabledBoxes();
    // The request from the boxes, or the refusal of a text that is no number.
    Outcome<offsetdish::OffsetDishRequest> Request() const;
    void Show(const Outcome<offsetdish::OffsetDishResult>& outcome);
    QLineEdit* BoxFor(const std::string& field) const;
    std::vector<KeptBox> KeptBoxList() const;

    char separator_ = '.';
    bool building_ = true;
    std::optional<offsetdish::OffsetDishResult> result_;

    QLineEdit* widthEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QLineEdit* depthEdit_ = nullptr;
    QLineEdit* deepestEdit_ = nullptr;
    QComboBox* unitBox_ = nullptr;
    QList<QLabel*> unitLabels_;
    QLineEdit* frequencyEdit_ = nullptr;
    QButtonGroup* feedGroup_ = nullptr;
    QRadioButton* feedBest_ = nullptr;
    QRadioButton* feedExponent_ = nullptr;
    QRadioButton* feedTaper_ = nullptr;
    QLineEdit* exponentEdit_ = nullptr;
    QLineEdit* taperEdit_ = nullptr;
    QLineEdit* taperAngleEdit_ = nullptr;
    QLabel* message_ = nullptr;
    QTableWidget* figuresTable_ = nullptr;
    QLabel* remarks_ = nullptr;
    OffsetDishDrawing* drawing_ = nullptr;
};

// Builds the window over the main window and shows it modally, empty.
void OpenOffsetDishWindow(MainWindowAccess& main);

// The same over `parent`, with these measurements already worked out.
void OpenOffsetDishWindow(QWidget* parent, char separator, const OffsetDishTexts& texts);

} // namespace quorvane
