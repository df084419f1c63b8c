// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/performance/PatternSection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "beampattern/BeamPattern.h"
#include "core/NumberText.h"
#include "flows/PatternSaves.h"
#include "performance/PerformanceInputs.h"
#include "ui/common/FormControls.h"
#include "ui/common/KeptBoxes.h"
#include "ui/common/LengthBoxes.h"
#include "ui/performance/PatternPlot.h"

namespace quorvane {

namespace {

using performance::FixedNumber;
using performance::ShortNumber;

const std::string kDegrees = "\u00b0";

std::string Degrees(double value, char sep) {
    return std::isfinite(value) ? FixedNumber(value, 2, sep) + kDegrees : "none before 90\u00b0";
}

std::string Db(double value, char sep) {
    return FixedNumber(value, 2, sep) + " dB";
}

} // namespace

std::vector<performance::FigureRow> PatternFigureRows(const beampattern::PatternResult& r,
                                                      char sep) {
    const auto& m = r.metrics;
    const std::string unit = performance::LengthUnitSymbol(r.budget.inputs.unit);
    std::vector<performance::FigureRow> rows = {
        {"Half-power beamwidth", Degrees(m.beamwidth3db, sep)},
        {"  rule of thumb 70 \u03bb / D", Degrees(r.ruleOfThumbBeamwidth, sep)},
        {"-10 dB beamwidth", Degrees(m.beamwidth10db, sep)},
        {"First null", Degrees(m.firstNull, sep)},
        {"First sidelobe", std::isfinite(m.firstSidelobeDb) ? Db(m.firstSidelobeDb, sep) : ""},
        {"Gain at boresight", FixedNumber(r.directivityDbi, 2, sep) + " dBi"},
        {"Blockage loss (field-weighted)", Db(r.budget.blockage.db, sep) + " (evenly lit " +
                                               Db(r.budget.blockageUniform.db, sep) + ")"},
        {"Strut loss", Db(r.struts.loss.db, sep) + " (plane wave " +
                           FixedNumber(100 * r.struts.planeWaveShare, 2, sep) + " %, spherical " +
                           FixedNumber(100 * r.struts.sphericalWaveShare, 2, sep) + " %)"},
        {"Mesh leakage", Db(r.mesh.db, sep)},
        {"Gain with struts and mesh", FixedNumber(r.gainDbi, 2, sep) + " dBi"},
        {"RMS error for a 1 dB surface loss",
         FixedNumber(r.largestRms, 3, sep) + " " + unit + " (\u03bb / " +
             FixedNumber(r.budget.wavelength / r.largestRms, 1, sep) + ")"},
    };
    if (r.largestMeshOpening > 0)
        rows.insert(rows.begin() + 9, {"  largest opening for 0.5 dB",
                                       FixedNumber(r.largestMeshOpening, 2, sep) + " " + unit});
    for (const auto& w : r.warnings)
        rows.push_back({"Warning", w});
    return rows;
}

PatternSection::PatternSection(MainWindowAccess& main, char separator, QWidget* parent)
    : QWidget(parent), main_(main), separator_(separator) {
    setObjectName("fraPattern");
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* in = new QGridLayout;
    int r = 0;
    auto addLength = [&](QLineEdit* box, const QString& caption) {
        in->addWidget(NewBuddyCaption(caption, box), r, 0);
        in->addWidget(box, r, 1);
        auto* unit = new QLabel;
        unitLabels_.append(unit);
        in->addWidget(unit, r, 2);
        ++r;
    };
    strutCount_ = new QSpinBox;
    strutCount_->setObjectName("spnStruts");
    strutCount_->setAccessibleName("Struts from the rim to the feed");
    strutCount_->setRange(0, 64);
    in->addWidget(NewBuddyCaption("Struts fr&om the rim:", strutCount_), r, 0);
    in->addWidget(strutCount_, r++, 1);
    strutWidth_ = NewFormBox("txtStrutWidth", "Width of a strut", {}, "0", 70);
    addLength(strutWidth_, "Widt&h of a strut:");
    meshOpening_ = NewFormBox("txtMeshOpening", "Mesh opening", {}, "solid", 70);
    addLength(meshOpening_, "&Mesh opening:");
    meshWire_ = NewFormBox("txtMeshWire", "Mesh wire diameter", {}, "", 70);
    addLength(meshWire_, "Mesh wire diam&eter:");
    lengths_ = new LengthBoxes(LengthUnit::Millimetre, separator_, this);
    for (QLineEdit* box : {strutWidth_, meshOpening_, meshWire_})
        lengths_->Add(box);
    toAngle_ = NewFormBox("txtPatternTo", "Pattern to angle (degrees)", {}, "30 beamwidths", 70);
    in->addWidget(NewBuddyCaption("Angle a&xis up to:", toAngle_), r, 0);
    in->addWidget(toAngle_, r, 1);
    in->addWidget(new QLabel("\u00b0"), r++, 2);
    view_ = new QComboBox;
    view_->setObjectName("cboPatternView");
    view_->setAccessibleName("Kind of plot");
    view_->addItems({"linear", "polar"});
    in->addWidget(NewBuddyCaption("&Kind of plot:", view_), r, 0);
    in->addWidget(view_, r++, 1);
    left->addLayout(in);

    message_ = new QLabel;
    message_->setObjectName("lblPatternMessage");
    message_->setAccessibleName("Pattern refusal");
    message_->setWordWrap(true);
    QPalette pal = message_->palette();
    pal.setColor(QPalette::WindowText, QColor(170, 0, 0));
    message_->setPalette(pal);
    left->addWidget(message_);

    figures_ = new QTableWidget(0, 2);
    figures_->setObjectName("tblPatternFigures");
    figures_->setAccessibleName("Beam figures");
    figures_->setHorizontalHeaderLabels({"Figure", "Value"});
    figures_->verticalHeader()->hide();
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->setTabKeyNavigation(false);
    figures_->setWordWrap(false);
    figures_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    figures_->horizontalHeader()->setStretchLastSection(true);
    figures_->verticalHeader()->setDefaultSectionSize(figures_->fontMetrics().height() + 6);
    figures_->setMinimumWidth(380);
    left->addWidget(figures_, 1);

    auto* saveRow = new QHBoxLayout;
    fileType_ = new QComboBox;
    fileType_->setObjectName("cboPatternFile");
    fileType_->setAccessibleName("File type");
    fileType_->addItems({"PNG picture", "SVG drawing", "CSV table"});
    auto* save = new QPushButton("Sa&ve...");
    save->setObjectName("btnSavePattern");
    save->setAccessibleName("Save the pattern");
    save->setAutoDefault(false);
    saveRow->addWidget(NewBuddyCaption("File t&ype:", fileType_));
    saveRow->addWidget(fileType_);
    saveRow->addWidget(save);
    saveRow->addStretch(1);
    left->addLayout(saveRow);
    row->addLayout(left, 2);

    plot_ = new PatternPlot;
    row->addWidget(plot_, 3);

    for (QLineEdit* box : {strutWidth_, meshOpening_, meshWire_, toAngle_})
        connect(box, &QLineEdit::textChanged, this, [this] { Recalculate(); });
    connect(strutCount_, &QSpinBox::valueChanged, this, [this] { Recalculate(); });
    connect(view_, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(fileType_, &QComboBox::currentIndexChanged, this, [this] { emit ChoicesChanged(); });
}

void PatternSection::SetDish(const std::optional<performance::DishBudget>& budget) {
    budget_ = budget;
    dish_.reset();
    if (budget_)
        dish_ = budget_->inputs;
    if (dish_ && dish_->unit != lengths_->Unit())
        lengths_->SetUnit(dish_->unit);
    Recalculate();
}

std::optional<double> PatternSection::Beamwidth() const {
    if (!budget_)
        return std::nullopt;
    const double width =
        result_ ? result_->metrics.beamwidth3db : beampattern::BeamMetrics(*budget_).beamwidth3db;
    return std::isfinite(width) ? std::optional<double>(width) : std::nullopt;
}

namespace {

constexpr const char* kViewKey = "pattern.view";
constexpr const char* kViewNames[] = {"linear", "polar"};
constexpr const char* kFileKey = "pattern.file";
constexpr const char* kFileNames[] = {"png", "svg", "csv"};

} // namespace

std::vector<KeptBox> PatternSection::KeptBoxList() const {
    return {{"pattern.strut_width", strutWidth_, true},
            {"pattern.mesh_opening", meshOpening_, true},
            {"pattern.mesh_wire", meshWire_, true},
            {"pattern.to_angle", toAngle_, false}};
}

std::vector<KeptCount> PatternSection::KeptCountList() const {
    return {{"pattern.struts", strutCount_}};
}

void PatternSection::RestoreChoices(const std::map<std::string, std::string>& kept) {
    RestoreBoxes(kept, KeptBoxList(), *lengths_);
    RestoreCounts(kept, KeptCountList());
    view_->setCurrentIndex(KeptIndex(kept, kViewKey, kViewNames, 0));
    fileType_->setCurrentIndex(KeptIndex(kept, kFileKey, kFileNames, 0));
}

void PatternSection::KeepChoices(std::map<std::string, std::string>& kept) const {
    KeepBoxes(kept, KeptBoxList(), *lengths_);
    KeepCounts(kept, KeptCountList());
    kept[kViewKey] = kViewNames[std::clamp(view_->currentIndex(), 0, 1)];
    kept[kFileKey] = kFileNames[std::clamp(fileType_->currentIndex(), 0, 2)];
}

void PatternSection::Recalculate() {
    emit ChoicesChanged();
    result_.reset();
    figures_->setRowCount(0);
    if (!dish_) {
        message_->clear();
        plot_->SetData({}, separator_);
        return;
    }
    const QString unit = performance::LengthUnitSymbol(dish_->unit);
    for (QLabel* label : unitLabels_)
        label->setText(unit);
    beampattern::PatternRequest request;
    if (!ReadRequest(request))
        return;
    const auto outcome = beampattern::CalculatePattern(request, separator_);
    if (outcome.Refused()) {
        message_->setText(QString::fromStdString(outcome.Why().message));
        plot_->SetData({}, separator_);
        return;
    }
    message_->clear();
    result_ = std::make_shared<const beampattern::PatternResult>(*outcome);
    ShowResult();
}

bool PatternSection::ReadRequest(beampattern::PatternRequest& request) {
    const LengthUnit lengthUnit = dish_->unit;
    // A length as typed, converted exactly to the dish's unit; 0 when empty.
    const auto lengthIn = [this](const QLineEdit* box) -> std::optional<double> {
        const std::string text = lengths_->Text(box);
        return TrimBlanks(text).empty() ? 0.0 : ParseNumericText(text, separator_);
    };
    const auto width = lengthIn(strutWidth_);
    const auto opening = lengthIn(meshOpening_);
    const auto wire = lengthIn(meshWire_);
    const auto to = NumberInBox(toAngle_, 0, separator_);
    const std::pair<std::optional<double>, const char*> numbers[] = {
        {width, "The struts' width must be a number."},
        {opening, "The mesh opening must be a number."},
        {wire, "The mesh's wire diameter must be a number."},
        {to, "The last angle must be a number."}};
    for (const auto& [value, why] : numbers)
        if (!value) {
            message_->setText(why);
            plot_->SetData({}, separator_);
            return false;
        }
    request.dish = *dish_;
    request.strutCount = strutCount_->value();
    request.strutWidth = {*width, lengthUnit};
    request.meshOpening = {*opening, lengthUnit};
    request.meshWire = {*wire, lengthUnit};
    request.toAngle = *to;
    return true;
}

void PatternSection::ShowResult() {
    const auto rows = PatternFigureRows(*result_, separator_);
    figures_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < figures_->rowCount(); ++i) {
        const performance::FigureRow& fr = rows[static_cast<size_t>(i)];
        figures_->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(fr.figure)));
        figures_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(fr.value)));
    }
    PatternPlotData data;
    data.angles = result_->angles;
    data.relativeDb = result_->relativeDb;
    data.beamwidth3db = result_->metrics.beamwidth3db;
    data.firstSidelobeDb = result_->metrics.firstSidelobeDb;
    data.firstNull = result_->metrics.firstNull;
    data.polar = view_->currentIndex() == 1;
    data.title = QString("Beam of the dish: %1 %2 across at %3 MHz")
                     .arg(QString::fromStdString(ShortNumber(dish_->diameter, 4, separator_)),
                          performance::LengthUnitSymbol(dish_->unit),
                          QString::fromStdString(ShortNumber(dish_->frequencyMhz, 4, separator_)));
    plot_->SetData(std::move(data), separator_);
}

void PatternSection::Save() {
    if (!result_)
        return;
    const int type = fileType_->currentIndex();
    PatternSave save;
    save.file = type == 0 ? PatternFile::Png : type == 1 ? PatternFile::Svg : PatternFile::Csv;
    save.result = result_.get();
    save.dish = *dish_;
    save.polar = view_->currentIndex() == 1;
    save.separator = separator_;
    save.paint = [this](QPainter& p, const QRect& area) {
        PaintPatternPlot(p, area, plot_->Data(), separator_);
    };
    SavePatternFile(main_, save);
}

} // namespace quorvane
