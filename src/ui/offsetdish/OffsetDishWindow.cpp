// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/offsetdish/OffsetDishWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "flows/MainWindowAccess.h"
#include "offsetdish/OffsetDishTexts.h"
#include "ui/common/FormControls.h"
#include "ui/common/KeptBoxes.h"
#include "ui/offsetdish/OffsetDishDrawing.h"

namespace quorvane {

using namespace offsetdish;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QRadioButton* NewOption(const char* name, const QString& caption, QButtonGroup* group) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(name);
    group->addButton(option);
    return option;
}

void MarkRefused(QWidget* box, bool refused, const QString& message) {
    box->setToolTip(message);
    if (box->property("refused").toBool() == refused)
        return;
    box->setProperty("refused", refused);
    box->style()->unpolish(box);
    box->style()->polish(box);
}

// A box's row: its caption, the box and what follows it (its unit).
void AddBoxRow(QGridLayout* grid, int& r, QLineEdit* box, const QString& caption, QWidget* after) {
    grid->addWidget(NewBuddyCaption(caption, box), r, 0);
    grid->addWidget(box, r, 1);
    grid->addWidget(after, r++, 2);
}

// The message line: red, selectable, three lines high.
QLabel* NewMessageLabel() {
    auto* message = new QLabel;
    message->setObjectName("lblMessage");
    message->setAccessibleName("Message");
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette p = message->palette();
    p.setColor(QPalette::WindowText, QColor(170, 0, 0));
    message->setPalette(p);
    message->setMinimumHeight(3 * message->fontMetrics().lineSpacing());
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return message;
}

// The unit a row's value is shown in.
QString UnitText(const FigureRow& row, LengthUnit unit) {
    switch (row.kind) {
    case FigureKind::Length:
        return QString(" ") + LengthUnitSymbol(unit);
    case FigureKind::Angle:
        return "\u00b0";
    default:
        break;
    }
    return {};
}

} // namespace

OffsetDishWindow::OffsetDishWindow(char separator, QWidget* parent)
    : QDialog(parent), separator_(separator) {
    setObjectName("frmOffsetDish");
    setWindowTitle("Offset Dish");
    setStyleSheet(
        "QLineEdit[refused=\"true\"] { background: #ffe4e4; border: 1px solid #b00000; }");
    BuildControls();
    building_ = false;
    UpdateEnabledBoxes();
    Recalculate();
}

void OffsetDishWindow::BuildControls() {
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    top->addLayout(columns, 1);
    columns->addWidget(BuildInputs());
    columns->addLayout(BuildFigures(), 3);
    drawing_ = new OffsetDishDrawing;
    columns->addWidget(drawing_, 4);
    top->addLayout(BuildButtons());
    ConnectInputs();
    resize(1250, 640);
}

// The measurements, the unit, the feed and the message.
QGroupBox* OffsetDishWindow::BuildInputs() {
    auto* inputs = new QGroupBox("The dish as measured");
    inputs->setObjectName("fraMeasurements");
    auto* grid = new QGridLayout(inputs);
    int r = 0;
    AddMeasurementRows(grid, r);
    AddFeedRows(grid, r);
    message_ = NewMessageLabel();
    grid->addWidget(message_, r++, 0, 1, 3);
    grid->setRowStretch(r, 1);
    inputs->setMaximumWidth(inputs->sizeHint().width() + 40);
    return inputs;
}

QLabel* OffsetDishWindow::NewUnitLabel() {
    auto* l = new QLabel;
    unitLabels_.append(l);
    return l;
}

// The four lengths, the unit and how the depth is measured.
void OffsetDishWindow::AddMeasurementRows(QGridLayout* grid, int& r) {
    widthEdit_ = NewFormBox("txtWidth", "Width (small axis)");
    AddBoxRow(grid, r, widthEdit_, "&Width (small axis):", NewUnitLabel());
    heightEdit_ = NewFormBox("txtHeight", "Height (large axis)");
    AddBoxRow(grid, r, heightEdit_, "&Height (large axis):", NewUnitLabel());
    depthEdit_ = NewFormBox("txtDepth", "Depth at the deepest point");
    AddBoxRow(grid, r, depthEdit_, "&Depth at the deepest point:", NewUnitLabel());
    deepestEdit_ =
        NewFormBox("txtDeepest", "Deepest point from the bottom edge (optional)", {}, "optional");
    AddBoxRow(grid, r, deepestEdit_, "Deepest point from the &bottom edge:", NewUnitLabel());
    unitBox_ = new QComboBox;
    unitBox_->setObjectName("cboUnit");
    unitBox_->setAccessibleName("Unit of all lengths");
    for (LengthUnit u : kLengthUnits)
        unitBox_->addItem(LengthUnitSymbol(u));
    grid->addWidget(NewBuddyCaption("&Unit:", unitBox_), r, 0);
    grid->addWidget(unitBox_, r++, 1);
    auto* hint = new QLabel("The depth is measured square to a straightedge laid along the large "
                            "axis, from the bottom edge to the top edge.");
    hint->setWordWrap(true);
    grid->addWidget(hint, r++, 0, 1, 3);
}

// The frequency and the feed: the best one, a cos^n exponent or a taper.
void OffsetDishWindow::AddFeedRows(QGridLayout* grid, int& r) {
    frequencyEdit_ = NewFormBox("txtFrequency", "Frequency (MHz), optional", {}, "optional");
    AddBoxRow(grid, r, frequencyEdit_, "&Frequency:", new QLabel("MHz"));
    feedGroup_ = new QButtonGroup(this);
    feedBest_ = NewOption("optFeedBest", "Best feed for this &dish", feedGroup_);
    feedBest_->setChecked(true);
    grid->addWidget(feedBest_, r++, 0, 1, 3);
    feedExponent_ = NewOption("optFeedExponent", "Feed cos^n, &n:", feedGroup_);
    exponentEdit_ = NewFormBox("txtFeedExponent", "Feed exponent n");
    exponentEdit_->setText("2");
    grid->addWidget(feedExponent_, r, 0);
    grid->addWidget(exponentEdit_, r++, 1);
    feedTaper_ = NewOption("optFeedTaper", "Feed &taper:", feedGroup_);
    taperEdit_ = NewFormBox("txtFeedTaper", "Feed's taper (dB)");
    taperEdit_->setText("-10");
    grid->addWidget(feedTaper_, r, 0);
    grid->addWidget(taperEdit_, r, 1);
    grid->addWidget(new QLabel("dB"), r++, 2);
    taperAngleEdit_ = NewFormBox("txtTaperAngle", "Angle of the feed's taper (degrees)");
    taperAngleEdit_->setText("60");
    grid->addWidget(NewBuddyCaption("  at an&gle:", taperAngleEdit_), r, 0);
    grid->addWidget(taperAngleEdit_, r, 1);
    grid->addWidget(new QLabel("\u00b0 off its axis"), r++, 2);
}

// The figures and what they mean.
QVBoxLayout* OffsetDishWindow::BuildFigures() {
    auto* middle = new QVBoxLayout;
    figuresTable_ = new QTableWidget(0, 2);
    figuresTable_->setObjectName("tblFigures");
    figuresTable_->setAccessibleName("Figures of the offset dish");
    figuresTable_->setHorizontalHeaderLabels({"Figure", "Value"});
    figuresTable_->verticalHeader()->hide();
    figuresTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figuresTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    figuresTable_->setTabKeyNavigation(false);
    figuresTable_->setWordWrap(false);
    figuresTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    figuresTable_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    figuresTable_->verticalHeader()->setDefaultSectionSize(figuresTable_->fontMetrics().height() +
                                                           6);
    figuresTable_->setMinimumWidth(400);
    middle->addWidget(figuresTable_, 1);
    remarks_ = new QLabel;
    remarks_->setObjectName("lblRemarks");
    remarks_->setAccessibleName("What the measurements mean");
    remarks_->setWordWrap(true);
    remarks_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    remarks_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    remarks_->setMinimumWidth(400);
    middle->addWidget(remarks_);
    return middle;
}

QHBoxLayout* OffsetDishWindow::BuildButtons() {
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton("&Close");
    close->setObjectName("btnClose");
    close->setAccessibleDescription("Close this window (Esc)");
    close->setAutoDefault(false); // Enter in a box must not close the window
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(close);
    return buttons;
}

// Every input works the figures out again as it changes.
void OffsetDishWindow::ConnectInputs() {
    for (QLineEdit* box : {widthEdit_, heightEdit_, depthEdit_, deepestEdit_, frequencyEdit_,
                           exponentEdit_, taperEdit_, taperAngleEdit_})
        connect(box, &QLineEdit::textChanged, this, [this] { Recalculate(); });
    connect(unitBox_, &QComboBox::currentIndexChanged, this, [this] {
        UpdateEnabledBoxes();
        Recalculate();
    });
    connect(feedGroup_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (!on)
            return;
        UpdateEnabledBoxes();
        Recalculate();
    });
}

void OffsetDishWindow::UpdateEnabledBoxes() {
    const QString unit = unitBox_->currentText();
    for (QLabel* l : unitLabels_)
        l->setText(unit);
    exponentEdit_->setEnabled(feedExponent_->isChecked());
    taperEdit_->setEnabled(feedTaper_->isChecked());
    taperAngleEdit_->setEnabled(feedTaper_->isChecked());
}

void OffsetDishWindow::SetTexts(const OffsetDishTexts& texts) {
    building_ = true;
    widthEdit_->setText(texts.width);
    heightEdit_->setText(texts.height);
    depthEdit_->setText(texts.depth);
    deepestEdit_->setText(texts.deepest);
    frequencyEdit_->setText(texts.frequency);
    for (int i = 0; i < unitBox_->count(); ++i)
        if (unitBox_->itemText(i) == LengthUnitSymbol(texts.unit))
            unitBox_->setCurrentIndex(i);
    building_ = false;
    UpdateEnabledBoxes();
    Recalculate();
}

Outcome<OffsetDishRequest> OffsetDishWindow::Request() const {
    OffsetDishRequest request;
    request.unit = *LengthUnitFromSymbol(unitBox_->currentText().toStdString());
    struct Box {
        QLineEdit* edit;
        const char* field;
        const char* what;
        bool optional;
    };
    auto read = [&](const Box& b) -> std::optional<std::optional<double>> {
        const std::string text = b.edit->text().toStdString();
        if (b.optional && TrimBlanks(text).empty())
            return std::optional<double>();
        if (auto value = ParseNumericText(text, separator_))
            return std::optional<double>(*value);
        return std::nullopt;
    };
    const Box boxes[] = {
        {widthEdit_, "width", "the width", false},
        {heightEdit_, "height", "the height", false},
        {depthEdit_, "depth", "the depth", false},
        {deepestEdit_, "deepest", "the deepest point's distance", true},
        {frequencyEdit_, "frequency", "the frequency", true},
        {exponentEdit_, "feed_n", "the feed exponent n", !feedExponent_->isChecked()},
        {taperEdit_, "edge_taper", "the feed's taper", !feedTaper_->isChecked()},
        {taperAngleEdit_, "at_angle", "the angle of the feed's taper", !feedTaper_->isChecked()},
    };
    std::optional<double> values[std::size(boxes)];
    for (size_t i = 0; i < std::size(boxes); ++i) {
        auto value = read(boxes[i]);
        if (!value)
            return Refusal{boxes[i].field,
                           std::string("Please enter a number for ") + boxes[i].what + ".",
                           {},
                           {}};
        values[i] = *value;
    }
    request.width = {*values[0], request.unit};
    request.height = {*values[1], request.unit};
    request.depth = {*values[2], request.unit};
    if (values[3])
        request.deepest = Length{*values[3], request.unit};
    request.frequencyMhz = values[4];
    if (feedExponent_->isChecked()) {
        request.feed = performance::FeedChoice::Exponent;
        request.feedExponent = *values[5];
    } else if (feedTaper_->isChecked()) {
        request.feed = performance::FeedChoice::TaperAtAngle;
        request.feedTaperDb = *values[6];
        request.feedTaperAngle = *values[7];
    }
    return request;
}

void OffsetDishWindow::Recalculate() {
    if (building_)
        return;
    const auto request = Request();
    if (request.Refused()) {
        Show(request.Why());
        return;
    }
    Show(CalculateOffsetDish(request.Result(), separator_));
}

QLineEdit* OffsetDishWindow::BoxFor(const std::string& field) const {
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"width", widthEdit_},      {"height", heightEdit_},       {"depth", depthEdit_},
        {"deepest", deepestEdit_},  {"frequency", frequencyEdit_}, {"feed_n", exponentEdit_},
        {"edge_taper", taperEdit_}, {"at_angle", taperAngleEdit_},
    };
    for (const auto& [name, box] : boxes)
        if (field == name)
            return box;
    return nullptr;
}

void OffsetDishWindow::Show(const Outcome<OffsetDishResult>& outcome) {
    QLineEdit* refusedBox = outcome.Refused() ? BoxFor(outcome.Why().field) : nullptr;
    for (QLineEdit* box : {widthEdit_, heightEdit_, depthEdit_, deepestEdit_, frequencyEdit_,
                           exponentEdit_, taperEdit_, taperAngleEdit_})
        MarkRefused(box, box == refusedBox, box == refusedBox ? Q(outcome.Why().message) : "");
    if (outcome.Refused()) {
        result_.reset();
        message_->setText(Q(outcome.Why().message));
        figuresTable_->setRowCount(0);
        remarks_->clear();
        drawing_->SetDish(std::nullopt, separator_);
        return;
    }
    result_ = outcome.Result();
    message_->clear();
    std::vector<FigureRow> rows = GeometryRows(*result_);
    for (FigureRow& row : GainRows(*result_, separator_))
        rows.push_back(std::move(row));
    figuresTable_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < figuresTable_->rowCount(); ++i) {
        const FigureRow& row = rows[static_cast<size_t>(i)];
        auto cell = [&](int column, const QString& text, Qt::Alignment align) {
            auto* item = figuresTable_->item(i, column);
            if (!item) {
                item = new QTableWidgetItem;
                figuresTable_->setItem(i, column, item);
            }
            item->setText(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
        };
        cell(0, Q(row.name), Qt::AlignLeft);
        cell(1, Q(ValueText(row, result_->unit, separator_)) + UnitText(row, result_->unit),
             Qt::AlignLeft);
    }
    remarks_->setText(Q([&] {
        std::string text;
        for (const std::string& remark : Remarks(*result_, separator_))
            text += (text.empty() ? "" : "\n\n") + remark;
        return text;
    }()));
    drawing_->SetDish(result_, separator_);
}

namespace {

constexpr const char* kUnitKey = "offset_dish.unit";
constexpr const char* kFeedKey = "offset_dish.feed";
constexpr const char* kFeedNames[] = {"best", "exponent", "taper"};

} // namespace

std::vector<KeptBox> OffsetDishWindow::KeptBoxList() const {
    // Typed in the window's own unit, kept as typed.
    return {{"offset_dish.width", widthEdit_, false},
            {"offset_dish.height", heightEdit_, false},
            {"offset_dish.depth", depthEdit_, false},
            {"offset_dish.deepest", deepestEdit_, false},
            {"offset_dish.freq", frequencyEdit_, false},
            {"offset_dish.feed_n", exponentEdit_, false},
            {"offset_dish.edge_taper", taperEdit_, false},
            {"offset_dish.at_angle", taperAngleEdit_, false}};
}

void OffsetDishWindow::RestoreChoices(const std::map<std::string, std::string>& kept) {
    building_ = true;
    for (const KeptBox& b : KeptBoxList())
        if (kept.contains(b.key))
            b.box->setText(QString::fromStdString(kept.at(b.key)));
    if (const int unit = unitBox_->findText(QString::fromStdString(KeptText(kept, kUnitKey)));
        unit >= 0)
        unitBox_->setCurrentIndex(unit);
    QRadioButton* feeds[] = {feedBest_, feedExponent_, feedTaper_};
    feeds[KeptIndex(kept, kFeedKey, kFeedNames, 0)]->setChecked(true);
    building_ = false;
    UpdateEnabledBoxes();
    Recalculate();
}

void OffsetDishWindow::KeepChoices(std::map<std::string, std::string>& kept) const {
    for (const KeptBox& b : KeptBoxList())
        kept[b.key] = b.box->text().toStdString();
    kept[kUnitKey] = unitBox_->currentText().toStdString();
    kept[kFeedKey] = feedExponent_->isChecked() ? "exponent"
                     : feedTaper_->isChecked()  ? "taper"
                                                : "best";
}

void OpenOffsetDishWindow(MainWindowAccess& main) {
    OffsetDishWindow window(main.DecimalSeparator(), main.Window());
    window.RestoreChoices(main.State().toolChoices);
    window.exec();
    window.KeepChoices(main.State().toolChoices);
}

void OpenOffsetDishWindow(QWidget* parent, char separator, const OffsetDishTexts& texts) {
    OffsetDishWindow window(separator, parent);
    window.SetTexts(texts);
    window.exec();
}

} // namespace quorvane
