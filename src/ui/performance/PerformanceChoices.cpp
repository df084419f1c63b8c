// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Dish Performance window's choices kept for the run and in tools.txt:
// the frequency, the feed, the surface, the feed's position, the plot's
// axis, the can and the facets, the beam pattern's and the sun ray trace's
// inputs, with the unit the Tools windows share. The dish itself always
// comes from the main window.
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "core/NumberText.h"
#include "flows/MainWindowAccess.h"
#include "ui/common/KeptBoxes.h"
#include "ui/common/LengthBoxes.h"
#include "ui/performance/PatternSection.h"
#include "ui/performance/PerformanceWindow.h"
#include "ui/performance/SolarTraceSection.h"

namespace quorvane {

namespace {

constexpr const char* kFeedKey = "performance.feed";
constexpr const char* kSurfaceKey = "performance.surface";
constexpr const char* kPiecesKey = "performance.pieces";
constexpr const char* kPlotKey = "performance.plot";

} // namespace

LengthUnit PerformanceWindow::Unit() const {
    return kLengthUnits[std::clamp(unitBox_->currentIndex(), 0, 3)];
}

std::string PerformanceWindow::Typed(const QLineEdit* box) const {
    return lengths_->Text(box);
}

// The boxes of the window's choices by their kept keys (the command line's
// names), and whether each holds a length.
std::vector<KeptBox> PerformanceWindow::ChoiceBoxes() const {
    return {{"performance.freq", frequencyEdit_, false},
            {"performance.feed_n", exponentEdit_, false},
            {"performance.edge_taper", taperEdit_, false},
            {"performance.at_angle", taperAngleEdit_, false},
            {"performance.rms", rmsEdit_, true},
            {"performance.blockage", blockageEdit_, true},
            {"performance.defocus", defocusEdit_, true},
            {"performance.can_diameter", canDiameterEdit_, true},
            {"performance.facet_width", facetEdit_, true}};
}

// The segments of the main window's last completed calculation, which the
// rib templates are cut from; none before one.
std::optional<int> PerformanceWindow::MainSegments() const {
    const AppState& state = main_.State();
    if (!state.resultsReady || state.results.model.segmentCount <= 0)
        return std::nullopt;
    return state.results.model.segmentCount;
}

void PerformanceWindow::SetUpChoices() {
    const ToolChoices& kept = main_.State().toolChoices;
    // The main window's dish is in the unit the Tools windows share.
    const LengthUnit unit = KeptUnit(kept);
    unitBox_->setCurrentIndex(
        static_cast<int>(std::find(std::begin(kLengthUnits), std::end(kLengthUnits), unit) -
                         std::begin(kLengthUnits)));
    lengths_ = new LengthBoxes(unit, separator_, this);
    lengths_->Add(diameterEdit_);
    lengths_->Add(secondEdit_);
    lengths_->FollowUnit(diameterEdit_);
    lengths_->FollowUnit(secondEdit_);
    lengths_->SetHoldsLength(secondEdit_, dishModeBox_->currentIndex() == 0);
    const std::vector<KeptBox> boxes = ChoiceBoxes();
    for (const KeptBox& b : boxes)
        if (b.isLength)
            lengths_->Add(b.box);
    RestoreBoxes(kept, boxes, *lengths_);
    pattern_->RestoreChoices(kept);
    trace_->RestoreChoices(kept, MainSegments());
    const std::string feed = KeptText(kept, kFeedKey);
    (feed == "exponent" ? feedExponent_
     : feed == "taper"  ? feedTaper_
                        : feedBest_)
        ->setChecked(true);
    const std::string surface = KeptText(kept, kSurfaceKey);
    (surface == "petals"     ? surfacePetals_
     : surface == "segments" ? surfaceSegments_
                             : surfaceTyped_)
        ->setChecked(true);
    if (const auto pieces = ParseNumericText(KeptText(kept, kPiecesKey), '.'))
        if (*pieces >= petalCount_->minimum() && *pieces <= petalCount_->maximum())
            petalCount_->setValue(static_cast<int>(*pieces));
    plotAxisBox_->setCurrentIndex(KeptText(kept, kPlotKey) == "n" ? 1 : 0);
}

void PerformanceWindow::KeepChoices() const {
    ToolChoices& kept = main_.State().toolChoices;
    kept[kUnitChoice] = LengthUnitSymbol(Unit());
    KeepBoxes(kept, ChoiceBoxes(), *lengths_);
    pattern_->KeepChoices(kept);
    trace_->KeepChoices(kept);
    kept[kFeedKey] = feedExponent_->isChecked() ? "exponent"
                     : feedTaper_->isChecked()  ? "taper"
                                                : "best";
    kept[kSurfaceKey] = surfacePetals_->isChecked()     ? "petals"
                        : surfaceSegments_->isChecked() ? "segments"
                                                        : "typed";
    kept[kPiecesKey] = std::to_string(petalCount_->value());
    kept[kPlotKey] = plotAxisBox_->currentIndex() == 1 ? "n" : "taper";
}

} // namespace quorvane
