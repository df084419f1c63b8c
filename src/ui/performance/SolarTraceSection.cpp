// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/performance/SolarTraceSection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>

#include "core/NumberText.h"
#include "solartrace/SolarTrace.h"
#include "ui/common/FormControls.h"
#include "ui/common/KeptBoxes.h"
#include "ui/common/LengthBoxes.h"
#include "ui/performance/SolarTracePlot.h"

namespace quorvane {

namespace {

using solartrace::Build;
using solartrace::TraceResult;

QString Fixed(double value, int decimals, char sep) {
    if (!std::isfinite(value))
        return "beyond reach";
    return QString::fromStdString(performance::FixedNumber(value, decimals, sep));
}

// An input's row from `column` on: its caption, the box and, given
// `unitLabels`, a label for the unit kept there.
void AddInputRow(QGridLayout* in, int r, const QString& caption, QWidget* box, int column,
                 QList<QLabel*>* unitLabels = nullptr) {
    in->addWidget(NewBuddyCaption(caption, box), r, column);
    in->addWidget(box, r, column + 1);
    if (unitLabels) {
        auto* label = new QLabel;
        unitLabels->append(label);
        in->addWidget(label, r, column + 2);
    }
}

constexpr Build kBuilds[] = {Build::Smooth, Build::Segments, Build::ChordPetals, Build::Gores};

} // namespace

struct SolarTraceSection::Job {
    solartrace::TraceRequest request;
    std::atomic<bool> cancel{false};
    std::atomic<long long> raysDone{0};
    std::atomic<bool> finished{false};
    std::optional<Outcome<TraceResult>> outcome;
    std::thread thread;
};

SolarTraceSection::SolarTraceSection(char separator, QWidget* parent)
    : QWidget(parent), separator_(separator) {
    setObjectName("pagSolarTrace");
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(BuildInputs());
    outer->addLayout(BuildStatus());
    outer->addLayout(BuildResults(), 1);
    ConnectInputs();
    ribs_->setEnabled(false);
    count_->setEnabled(false);
    csr_->setEnabled(false);
}

QGridLayout* SolarTraceSection::BuildInputs() {
    auto* in = new QGridLayout;
    int r = 0;
    AddBuildRows(in, r);
    AddSunAndReceiverRows(in, r);
    in->setColumnStretch(3, 1);
    in->setColumnStretch(7, 1);
    return in;
}

// How the dish is built: smooth, segments on ribs or petals, and the slope
// error of its surface.
void SolarTraceSection::AddBuildRows(QGridLayout* in, int& r) {
    build_ = new QComboBox;
    build_->setObjectName("cboTraceBuild");
    build_->setAccessibleName("How the dish is built");
    build_->addItems({"Smooth dish", "Straight segments on ribs", "Chord petals", "Gore petals"});
    AddInputRow(in, r, "Built as:", build_, 0);
    count_ = new QSpinBox;
    count_->setObjectName("spnTraceCount");
    count_->setAccessibleName("Segments or petals");
    count_->setRange(2, 2000);
    count_->setValue(16);
    AddInputRow(in, r, "Segments or petals:", count_, 4);
    ++r;
    ribs_ = new QSpinBox;
    ribs_->setObjectName("spnTraceRibs");
    ribs_->setAccessibleName("Ribs");
    ribs_->setRange(3, 360);
    ribs_->setValue(16);
    AddInputRow(in, r, "Ribs:", ribs_, 0);
    slopeError_ = NewFormBox("txtSlopeError", "Slope error (mrad)", "0", {}, 70);
    AddInputRow(in, r, "Slope error (mrad):", slopeError_, 4);
    ++r;
}

// The sun, the tracking, the receiver and the rays.
void SolarTraceSection::AddSunAndReceiverRows(QGridLayout* in, int& r) {
    sun_ = new QComboBox;
    sun_->setObjectName("cboSun");
    sun_->setAccessibleName("The sun");
    sun_->addItems({"Disc of 4.65 mrad", "With aureole (Buie 2003)"});
    AddInputRow(in, r, "Sun:", sun_, 0);
    csr_ = NewFormBox("txtCircumsolarRatio", "Circumsolar ratio", "0.1", {}, 70);
    AddInputRow(in, r, "Circumsolar ratio:", csr_, 4);
    ++r;
    trackingError_ = NewFormBox("txtTrackingError", "Tracking error (mrad)", "0", {}, 70);
    AddInputRow(in, r, "Tracking error (mrad):", trackingError_, 0);
    reflectivity_ = NewFormBox("txtReflectivity", "Reflectivity", "0.85", {}, 70);
    AddInputRow(in, r, "Reflectivity:", reflectivity_, 4);
    ++r;
    receiverDiameter_ = NewFormBox("txtReceiverDiameter", "Receiver diameter", "", "the spot", 70);
    AddInputRow(in, r, "Receiver diameter:", receiverDiameter_, 0, &unitLabels_);
    receiverHeight_ = NewFormBox("txtReceiverHeight", "Pot height", "0", "0: a flat disc", 70);
    AddInputRow(in, r, "Pot height:", receiverHeight_, 4, &unitLabels_);
    ++r;
    receiverOffset_ = NewFormBox("txtReceiverOffset", "Receiver moved along the axis", "0", {}, 70);
    AddInputRow(in, r, "Moved along the axis:", receiverOffset_, 0, &unitLabels_);
    lengths_ = new LengthBoxes(LengthUnit::Millimetre, separator_, this);
    for (QLineEdit* box : {receiverDiameter_, receiverHeight_, receiverOffset_})
        lengths_->Add(box);
    irradiance_ = NewFormBox("txtIrradiance", "Direct irradiance (W/m2)", "700", {}, 70);
    AddInputRow(in, r, "Direct irradiance (W/m²):", irradiance_, 4);
    ++r;
    rays_ = new QSpinBox;
    rays_->setObjectName("spnTraceRays");
    rays_->setAccessibleName("Rays");
    rays_->setRange(1000, 20000000);
    rays_->setSingleStep(100000);
    rays_->setValue(200000);
    AddInputRow(in, r, "Rays:", rays_, 0);
}

// The message, the progress and the Cancel button.
QHBoxLayout* SolarTraceSection::BuildStatus() {
    auto* status = new QHBoxLayout;
    message_ = new QLabel;
    message_->setObjectName("lblTraceMessage");
    message_->setAccessibleName("Trace message");
    message_->setStyleSheet("color: #b00000;");
    message_->setWordWrap(true);
    progress_ = new QProgressBar;
    progress_->setObjectName("prgTrace");
    progress_->setAccessibleName("Trace progress");
    progress_->setRange(0, 1000);
    cancel_ = new QPushButton("Cancel");
    cancel_->setAccessibleName("Cancel the trace");
    cancel_->setObjectName("cmdCancelTrace");
    cancel_->setEnabled(false);
    status->addWidget(message_, 1);
    status->addWidget(progress_);
    status->addWidget(cancel_);
    return status;
}

// The figures' table and the plots.
QHBoxLayout* SolarTraceSection::BuildResults() {
    auto* results = new QHBoxLayout;
    figures_ = new QTableWidget(0, 2);
    figures_->setObjectName("tblTraceFigures");
    figures_->setAccessibleName("Trace figures");
    figures_->setHorizontalHeaderLabels({"Figure", "Value"});
    figures_->verticalHeader()->hide();
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    figures_->horizontalHeader()->setStretchLastSection(true);
    figures_->setMinimumWidth(420);
    plots_ = new SolarTracePlots;
    results->addWidget(figures_);
    results->addWidget(plots_, 1);
    return results;
}

// A trace soon after any input changes; the boxes a build or a sun does not
// use are disabled.
void SolarTraceSection::ConnectInputs() {
    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    delay_->setInterval(150);
    poll_ = new QTimer(this);
    poll_->setInterval(40);
    connect(delay_, &QTimer::timeout, this, [this] { StartTrace(); });
    connect(poll_, &QTimer::timeout, this, [this] { Poll(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    for (QLineEdit* box : {slopeError_, csr_, trackingError_, reflectivity_, receiverDiameter_,
                           receiverHeight_, receiverOffset_, irradiance_})
        connect(box, &QLineEdit::textChanged, this, [this] { ScheduleTrace(); });
    for (QSpinBox* box : {count_, ribs_, rays_})
        connect(box, &QSpinBox::valueChanged, this, [this] { ScheduleTrace(); });
    for (QComboBox* box : {build_, sun_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ScheduleTrace(); });
    connect(build_, &QComboBox::currentIndexChanged, this, [this](int index) {
        ribs_->setEnabled(kBuilds[index] == Build::Segments);
        count_->setEnabled(kBuilds[index] != Build::Smooth);
    });
    connect(sun_, &QComboBox::currentIndexChanged, this,
            [this](int index) { csr_->setEnabled(index == 1); });
}

SolarTraceSection::~SolarTraceSection() {
    if (job_)
        retiring_.push_back(job_);
    for (auto& job : retiring_) {
        job->cancel = true;
        if (job->thread.joinable())
            job->thread.join();
    }
}

void SolarTraceSection::SetDish(std::optional<performance::DishSize> dish) {
    const bool same = dish && dish_ && dish->diameter == dish_->diameter &&
                      dish->focalLength == dish_->focalLength && dish->unit == dish_->unit;
    if (same || (!dish && !dish_))
        return;
    dish_ = dish;
    if (dish_ && dish_->unit != lengths_->Unit())
        lengths_->SetUnit(dish_->unit);
    const QString unit = dish_ ? performance::LengthUnitSymbol(dish_->unit) : "";
    for (QLabel* label : unitLabels_)
        label->setText(unit);
    ScheduleTrace();
}

namespace {

constexpr const char* kBuildKey = "trace.build";
constexpr const char* kBuildNames[] = {"smooth", "segments", "chord-petals", "gores"};
constexpr const char* kSunKey = "trace.sun";
constexpr const char* kSunNames[] = {"pillbox", "csr"};
constexpr const char* kTemplatesBuildKey = "trace.templates_build";

// The build Build Templates' kept choices make, with its count and the text
// that names it; none for a part the trace does not model (cone petals, the
// one-piece pattern) or a rib without the main window's segments.
struct TemplatesBuild {
    Build build;
    int count;
    std::string name;
};

std::optional<TemplatesBuild> BuildOfTemplates(const KeptChoices& kept,
                                               std::optional<int> mainSegments) {
    const std::string part = KeptText(kept, "templates.part");
    if (part == "rib" && mainSegments)
        return TemplatesBuild{Build::Segments, *mainSegments,
                              "rib " + std::to_string(*mainSegments)};
    if (part != "petals")
        return std::nullopt;
    const std::string method = KeptText(kept, "templates.method");
    const auto count = ParseNumericText(KeptText(kept, "templates.count"), '.');
    if (!count || *count != static_cast<int>(*count) || (method != "chord" && method != "gore"))
        return std::nullopt;
    const int n = static_cast<int>(*count);
    return TemplatesBuild{method == "chord" ? Build::ChordPetals : Build::Gores, n,
                          "petals " + method + " " + std::to_string(n)};
}

} // namespace

std::vector<KeptBox> SolarTraceSection::KeptBoxList() const {
    return {{"trace.slope_error", slopeError_, false},
            {"trace.csr", csr_, false},
            {"trace.tracking_error", trackingError_, false},
            {"trace.reflectivity", reflectivity_, false},
            {"trace.receiver_diameter", receiverDiameter_, true},
            {"trace.receiver_height", receiverHeight_, true},
            {"trace.receiver_offset", receiverOffset_, true},
            {"trace.irradiance", irradiance_, false}};
}

std::vector<KeptCount> SolarTraceSection::KeptCountList() const {
    return {{"trace.count", count_}, {"trace.ribs", ribs_}, {"trace.rays", rays_}};
}

void SolarTraceSection::RestoreChoices(const KeptChoices& kept, std::optional<int> mainSegments) {
    RestoreBoxes(kept, KeptBoxList(), *lengths_);
    RestoreCounts(kept, KeptCountList());
    build_->setCurrentIndex(KeptIndex(kept, kBuildKey, kBuildNames, build_->currentIndex()));
    sun_->setCurrentIndex(KeptIndex(kept, kSunKey, kSunNames, sun_->currentIndex()));
    templatesBuild_ = KeptText(kept, kTemplatesBuildKey);
    const auto fromTemplates = BuildOfTemplates(kept, mainSegments);
    if (!fromTemplates || fromTemplates->name == templatesBuild_ ||
        fromTemplates->count < count_->minimum() || fromTemplates->count > count_->maximum())
        return;
    templatesBuild_ = fromTemplates->name;
    build_->setCurrentIndex(
        static_cast<int>(std::find(std::begin(kBuilds), std::end(kBuilds), fromTemplates->build) -
                         std::begin(kBuilds)));
    count_->setValue(fromTemplates->count);
}

void SolarTraceSection::KeepChoices(KeptChoices& kept) const {
    KeepBoxes(kept, KeptBoxList(), *lengths_);
    KeepCounts(kept, KeptCountList());
    kept[kBuildKey] = kBuildNames[std::clamp(build_->currentIndex(), 0, 3)];
    kept[kSunKey] = kSunNames[std::clamp(sun_->currentIndex(), 0, 1)];
    kept[kTemplatesBuildKey] = templatesBuild_;
}

void SolarTraceSection::ScheduleTrace() {
    emit ChoicesChanged();
    delay_->start();
}

void SolarTraceSection::StartTrace() {
    Cancel();
    ClearRefusals();
    if (!dish_ || !(dish_->diameter > 0)) {
        message_->setText("Calculate a dish in the main window first.");
        return;
    }
    const auto typed = TypedNumbers();
    if (!typed)
        return;
    auto job = std::make_shared<Job>();
    job->request = RequestOf(*typed);
    if (auto refusal = solartrace::CheckTraceRequest(job->request)) {
        ShowRefusal(refusal->message, refusal->field);
        return;
    }
    Launch(job);
}

void SolarTraceSection::ClearRefusals() {
    for (QWidget* box : std::initializer_list<QWidget*>{
             slopeError_, csr_, trackingError_, reflectivity_, receiverDiameter_, receiverHeight_,
             receiverOffset_, irradiance_, count_, ribs_, rays_}) {
        box->setProperty("refused", false);
        box->setStyleSheet({});
    }
}

std::optional<std::array<double, 8>> SolarTraceSection::TypedNumbers() {
    struct Typed {
        QLineEdit* box;
        double fallback;
        const char* what;
    };
    const Typed typed[] = {{slopeError_, 0, "slope error"},
                           {csr_, 0.1, "circumsolar ratio"},
                           {trackingError_, 0, "tracking error"},
                           {reflectivity_, 0.85, "reflectivity"},
                           {receiverDiameter_, 0, "receiver diameter"},
                           {receiverHeight_, 0, "pot height"},
                           {receiverOffset_, 0, "receiver's move along the axis"},
                           {irradiance_, 700, "direct irradiance"}};
    std::array<double, 8> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Typed& t = typed[i];
        // A receiver's length as typed, converted exactly to the dish's unit.
        const std::string text = lengths_->Text(t.box);
        const auto value =
            TrimBlanks(text).empty() ? t.fallback : ParseNumericText(text, separator_);
        if (!value) {
            message_->setText(QString("Please enter a number for the ") + t.what + ".");
            t.box->setStyleSheet("background: #ffe4e4; border: 1px solid #b00000;");
            t.box->setProperty("refused", true);
            return std::nullopt;
        }
        values[i] = *value;
    }
    return values;
}

solartrace::TraceRequest SolarTraceSection::RequestOf(const std::array<double, 8>& typed) const {
    const LengthUnit unit = dish_->unit;
    solartrace::TraceRequest q;
    q.diameter = {dish_->diameter, unit};
    q.focalLength = {dish_->focalLength, unit};
    q.build = kBuilds[build_->currentIndex()];
    q.count = count_->value();
    q.ribs = ribs_->value();
    q.slopeErrorMrad = typed[0];
    q.sun = sun_->currentIndex() == 1 ? solartrace::SunModel::Circumsolar
                                      : solartrace::SunModel::Pillbox;
    q.circumsolarRatio = typed[1];
    q.trackingErrorMrad = typed[2];
    q.reflectivity = typed[3];
    q.receiverDiameter = {typed[4], unit};
    q.receiverHeight = {typed[5], unit};
    q.receiverOffset = {typed[6], unit};
    q.irradiance = typed[7];
    q.rays = rays_->value();
    return q;
}

void SolarTraceSection::Launch(const std::shared_ptr<Job>& job) {
    job->request.cancel = &job->cancel;
    job->request.raysDone = &job->raysDone;
    message_->clear();
    progress_->setValue(0);
    cancel_->setEnabled(true);
    job_ = job;
    Job* raw = job.get();
    job->thread = std::thread([raw] {
        raw->outcome.emplace(solartrace::TraceSun(raw->request));
        raw->finished = true;
    });
    poll_->start();
}

void SolarTraceSection::Poll() {
    // Cancelled traces end within a block; their results are dropped.
    for (auto it = retiring_.begin(); it != retiring_.end();) {
        if ((*it)->finished) {
            (*it)->thread.join();
            it = retiring_.erase(it);
        } else {
            ++it;
        }
    }
    if (job_) {
        const double done = static_cast<double>(job_->raysDone) / job_->request.rays;
        progress_->setValue(static_cast<int>(1000 * std::min(done, 1.0)));
        if (job_->finished) {
            job_->thread.join();
            auto job = std::move(job_);
            cancel_->setEnabled(false);
            if (job->outcome->Refused())
                ShowRefusal(job->outcome->Why().message, job->outcome->Why().field);
            else
                ShowResult(std::make_shared<const TraceResult>(std::move(job->outcome->Result())));
        }
    }
    if (!job_ && retiring_.empty())
        poll_->stop();
}

void SolarTraceSection::Cancel() {
    if (!job_)
        return;
    job_->cancel = true;
    retiring_.push_back(std::move(job_));
    cancel_->setEnabled(false);
    message_->setText("The trace was cancelled.");
    poll_->start();
}

void SolarTraceSection::MarkRefused(const std::string& field) {
    const std::pair<const char*, QWidget*> boxes[] = {{"slope_error", slopeError_},
                                                      {"csr", csr_},
                                                      {"tracking_error", trackingError_},
                                                      {"reflectivity", reflectivity_},
                                                      {"receiver_diameter", receiverDiameter_},
                                                      {"receiver_height", receiverHeight_},
                                                      {"receiver_offset", receiverOffset_},
                                                      {"irradiance", irradiance_},
                                                      {"count", count_},
                                                      {"ribs", ribs_},
                                                      {"rays", rays_}};
    for (const auto& [name, box] : boxes)
        if (field == name) {
            box->setStyleSheet("background: #ffe4e4; border: 1px solid #b00000;");
            box->setProperty("refused", true);
        }
}

void SolarTraceSection::ShowRefusal(const std::string& message, const std::string& field) {
    message_->setText(QString::fromStdString(message));
    MarkRefused(field);
}

void SolarTraceSection::ShowResult(std::shared_ptr<const TraceResult> result) {
    result_ = std::move(result);
    const TraceResult& t = *result_;
    const double per = MillimetresPer(dish_->unit);
    const QString unit = QString(" ") + performance::LengthUnitSymbol(dish_->unit);
    const int decimals = per < 2 ? 1 : 3;
    auto length = [&](double mm) {
        return std::isfinite(mm) ? Fixed(mm / per, decimals, separator_) + unit
                                 : Fixed(mm, 0, separator_);
    };
    const std::pair<QString, QString> rows[] = {
        {"Intercept", Fixed(100 * t.intercept, 1, separator_) + " %"},
        {"Receiver diameter", length(t.receiverDiameter)},
        {"50 % of the light within", length(t.diameter50)},
        {"90 % of the light within", length(t.diameter90)},
        {"95 % of the light within", length(t.diameter95)},
        {"Peak concentration", Fixed(t.peakConcentration, 0, separator_) + " suns"},
        {"Mean concentration", Fixed(t.meanConcentration, 0, separator_) + " suns"},
        {"Power on the receiver", Fixed(t.powerW, 0, separator_) + " W"},
        {"Blocked by the receiver",
         Fixed(t.rays ? 100.0 * t.blocked / t.rays : 0, 1, separator_) + " %"},
        {"Sun's image from the rim (budget)", length(t.theory.imageRim)},
        {"Spot with facets (budget)", length(t.theory.spotWithFacets)},
        {"Largest concentration (budget)",
         Fixed(t.theory.maxConcentration, 0, separator_) + " suns"},
    };
    figures_->setRowCount(static_cast<int>(std::size(rows)));
    for (int i = 0; i < figures_->rowCount(); ++i) {
        figures_->setItem(i, 0, new QTableWidgetItem(rows[i].first));
        auto* value = new QTableWidgetItem(rows[i].second);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures_->setItem(i, 1, value);
    }
    progress_->setValue(1000);
    message_->clear();
    plots_->SetResult(result_, separator_);
}

} // namespace quorvane
