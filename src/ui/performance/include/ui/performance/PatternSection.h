// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The beam pattern section of the Dish Performance window: the struts and
// mesh that the budget does not count, how far the pattern runs, its plot
// (linear or polar) and its figures, and the saves of the plot (PNG, SVG)
// and of its table (CSV). It follows the budget's inputs as they change.
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "performance/DishBudget.h"
#include "ui/performance/FigureRows.h"

class QComboBox;
namespace quorvane {
class LengthBoxes;
}
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace quorvane {

namespace beampattern {
struct PatternRequest;
struct PatternResult;
} // namespace beampattern
class MainWindowAccess;
class PatternPlot;
struct KeptBox;
struct KeptCount;

// The rows of the pattern's figure table.
std::vector<performance::FigureRow> PatternFigureRows(const beampattern::PatternResult& result,
                                                      char separator);

class PatternSection : public QWidget {
    Q_OBJECT

public:
    PatternSection(MainWindowAccess& main, char separator, QWidget* parent = nullptr);

    // The budget as it stands, or none while the budget refuses its inputs.
    void SetDish(const std::optional<performance::DishBudget>& budget);

    // The half-power beamwidth of the budget's dish from its beam (also
    // while the struts or mesh are refused); none without a budget or a beam.
    std::optional<double> Beamwidth() const;

    // The last pattern worked out; null while its inputs are refused.
    const beampattern::PatternResult* Result() const { return result_.get(); }
    PatternPlot* Plot() const { return plot_; }

    // The struts, the mesh, the angle, the kind of plot and the file type,
    // kept for the run and in the settings under "pattern." keys.
    void RestoreChoices(const std::map<std::string, std::string>& kept);
    void KeepChoices(std::map<std::string, std::string>& kept) const;

signals:
    // An input of the section changed: its choices are worth keeping.
    void ChoicesChanged();

private:
    std::vector<KeptBox> KeptBoxList() const;
    std::vector<KeptCount> KeptCountList() const;
    void Recalculate();
    // The steps of Recalculate: the request from the boxes (false, with the
    // message shown, when a box holds no number), and the figures and the
    // plot of the pattern worked out.
    bool ReadRequest(beampattern::PatternRequest& request);
    void ShowResult();
    void Save();

    MainWindowAccess& main_;
    char separator_;
    std::optional<performance::DishBudget> budget_;
    std::optional<performance::BudgetInputs> dish_;
    std::shared_ptr<const beampattern::PatternResult> result_;

    QSpinBox* strutCount_ = nullptr;
    QLineEdit* strutWidth_ = nullptr;
    QLineEdit* meshOpening_ = nullptr;
    QLineEdit* meshWire_ = nullptr;
    // The strut and mesh lengths, shown in the dish's unit and converted
    // when it changes.
    LengthBoxes* lengths_ = nullptr;
    QLineEdit* toAngle_ = nullptr;
    QComboBox* view_ = nullptr;
    QComboBox* fileType_ = nullptr;
    QList<QLabel*> unitLabels_;
    QLabel* message_ = nullptr;
    QTableWidget* figures_ = nullptr;
    PatternPlot* plot_ = nullptr;
};

} // namespace quorvane
