// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sun ray trace page of the Dish Performance window: how the dish is
// built, its slope error, the sun, the receiver; the trace runs on worker
// threads as the inputs change (a progress bar, a Cancel button), and its
// figures, flux map and intercept curve appear when it is done. The window
// never waits for it: a change while a trace runs cancels that trace and
// starts the next.
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "performance/PerformanceTexts.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
namespace quorvane {
class LengthBoxes;
}
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace quorvane {

namespace solartrace {
struct TraceRequest;
struct TraceResult;
} // namespace solartrace
class SolarTracePlots;
struct KeptBox;
struct KeptCount;

class SolarTraceSection : public QWidget {
    Q_OBJECT

public:
    explicit SolarTraceSection(char separator, QWidget* parent = nullptr);
    ~SolarTraceSection() override;

    // The main window's dish, in its unit; none before a calculation.
    void SetDish(std::optional<performance::DishSize> dish);

    // Is a trace running?
    bool Tracing() const { return static_cast<bool>(job_); }
    // The last trace finished; null while none is, or its inputs are refused.
    const solartrace::TraceResult* Result() const { return result_.get(); }
    SolarTracePlots* Plots() const { return plots_; }

    // The build, the sun, the receiver and the rays, kept for the run and in
    // the settings under "trace." keys. When Build Templates has chosen a
    // part the trace can follow (chord or gore petals, or the rib of
    // `mainSegments` segments) that the trace has not yet taken, the build
    // and its count come from there; afterwards the page's own choice stands.
    void RestoreChoices(const std::map<std::string, std::string>& kept,
                        std::optional<int> mainSegments);
    void KeepChoices(std::map<std::string, std::string>& kept) const;

signals:
    // An input of the page changed: its choices are worth keeping.
    void ChoicesChanged();

private:
    struct Job; // one trace on its worker thread

    // The steps of building the section, in the order the boxes take the
    // focus: the inputs, the status line, the results, then the signals.
    QGridLayout* BuildInputs();
    void AddBuildRows(QGridLayout* in, int& row);
    void AddSunAndReceiverRows(QGridLayout* in, int& row);
    QHBoxLayout* BuildStatus();
    QHBoxLayout* BuildResults();
    void ConnectInputs();

    // A trace of the inputs as they stand, soon after the last change.
    void ScheduleTrace();
    void StartTrace();
    // The steps of StartTrace: the boxes cleared of an earlier refusal, the
    // eight typed numbers (none, with the box refused, when one is no
    // number), the request they make with the dish, and the trace started.
    void ClearRefusals();
    std::optional<std::array<double, 8>> TypedNumbers();
    solartrace::TraceRequest RequestOf(const std::array<double, 8>& typed) const;
    void Launch(const std::shared_ptr<Job>& job);
    void Poll();
    void Cancel();
    void ShowRefusal(const std::string& message, const std::string& field);
    void ShowResult(std::shared_ptr<const solartrace::TraceResult> result);
    void MarkRefused(const std::string& field);

    std::vector<KeptBox> KeptBoxList() const;
    std::vector<KeptCount> KeptCountList() const;

    char separator_;
    // The Build Templates part the build was last taken from ("petals chord
    // 12", "rib 16"); empty when none.
    std::string templatesBuild_;
    std::optional<performance::DishSize> dish_;
    std::shared_ptr<Job> job_;
    std::vector<std::shared_ptr<Job>> retiring_; // cancelled, finishing their block
    std::shared_ptr<const solartrace::TraceResult> result_;

    QComboBox* build_ = nullptr;
    QSpinBox* count_ = nullptr;
    QSpinBox* ribs_ = nullptr;
    QLineEdit* slopeError_ = nullptr;
    QComboBox* sun_ = nullptr;
    QLineEdit* csr_ = nullptr;
    QLineEdit* trackingError_ = nullptr;
    QLineEdit* reflectivity_ = nullptr;
    QLineEdit* receiverDiameter_ = nullptr;
    QLineEdit* receiverHeight_ = nullptr;
    QLineEdit* receiverOffset_ = nullptr;
    // The receiver's lengths, shown in the dish's unit and converted when it
    // changes (3 mm becomes 0.1181 in, never 3 in).
    LengthBoxes* lengths_ = nullptr;
    QSpinBox* rays_ = nullptr;
    QLineEdit* irradiance_ = nullptr;
    QList<QLabel*> unitLabels_;
    QLabel* message_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTableWidget* figures_ = nullptr;
    SolarTracePlots* plots_ = nullptr;
    QTimer* delay_ = nullptr;
    QTimer* poll_ = nullptr;
};

} // namespace quorvane
