// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Dish Performance window's choices kept for the run and in tools.txt:
// the frequency, the feed, the surface, the feed's position, the plot's
// axis, the can and the facets, with the unit the Tools windows share. The
// dish itself always comes from the main window.
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "core/NumberText.h"
#include "flows/MainWindowAccess.h"
#include "ui/common/LengthBoxes.h"
#include "ui/performance/PerformanceWindow.h"

namespace quorvane {

namespace {

constexpr const char* kFeedKey = "performance.feed";
constexpr const char* kSurfaceKey = "performance.surface";
constexpr const char* kPiecesKey = "performance.pieces";
constexpr const char* kPlotKey = "performance.plot";

std::string Kept(const ToolChoices& kept, const std::string& key) {
    const auto it = kept.find(key);
    return it == kept.end() ? std::string() : it->second;
}

} // namespace

LengthUnit PerformanceWindow::Unit() const {
    return kLengthUnits[std::clamp(unitBox_->currentIndex(), 0, 3)];
}

std::string PerformanceWindow::Typed(const QLineEdit* box) const {
    return lengths_->Text(box);
}

// The boxes of the window's choices by their kept keys (the command line's
// names), and whether each holds a length.
std::vector<PerformanceWindow::ChoiceBox> PerformanceWindow::ChoiceBoxes() const {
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
    lengths_->SetHoldsLength(secondEdit_, dishModeBox_->currentIndex() == 0);
    for (const auto& [key, box, isLength] : ChoiceBoxes()) {
        if (isLength)
            lengths_->Add(box);
        const std::string text = Kept(kept, key);
        if (text.empty())
            continue;
        if (isLength)
            lengths_->Restore(box, text);
        else
            box->setText(QString::fromStdString(text));
    }
    const std::string feed = Kept(kept, kFeedKey);
    (feed == "exponent" ? feedExponent_
     : feed == "taper"  ? feedTaper_
                        : feedBest_)
        ->setChecked(true);
    const std::string surface = Kept(kept, kSurfaceKey);
    (surface == "petals"     ? surfacePetals_
     : surface == "segments" ? surfaceSegments_
                             : surfaceTyped_)
        ->setChecked(true);
    if (const auto pieces = ParseNumericText(Kept(kept, kPiecesKey), '.'))
        if (*pieces >= petalCount_->minimum() && *pieces <= petalCount_->maximum())
            petalCount_->setValue(static_cast<int>(*pieces));
    plotAxisBox_->setCurrentIndex(Kept(kept, kPlotKey) == "n" ? 1 : 0);
}

void PerformanceWindow::KeepChoices() const {
    ToolChoices& kept = main_.State().toolChoices;
    kept[kUnitChoice] = LengthUnitSymbol(Unit());
    for (const auto& [key, box, isLength] : ChoiceBoxes())
        kept[key] = isLength ? lengths_->Kept(box) : box->text().toStdString();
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
