// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/performance/PerformanceWindow.h"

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
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "core/NumberText.h"
#include "flows/MainWindowAccess.h"
#include "flows/ToolsDish.h"
#include "templates/DishRequest.h"
#include "ui/common/FormControls.h"
#include "ui/common/LengthBoxes.h"
#include "ui/common/Spoken.h"
#include "ui/performance/EfficiencyPlot.h"
#include "ui/performance/FigureRows.h"
#include "ui/performance/PatternSection.h"
#include "ui/performance/SolarTraceSection.h"

namespace quorvane {

using namespace performance;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QRadioButton* NewOption(const char* name, const QString& caption, const QString& accessibleName,
                        QButtonGroup* group) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(name);
    option->setAccessibleName(accessibleName);
    group->addButton(option);
    return option;
}

QLabel* NewSubheading(const QString& text) {
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// A one-line message under a section's inputs: empty while all is well.
QLabel* NewMessage(const char* name, const QString& accessibleName) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAccessibleName(accessibleName);
    label->setProperty("title", accessibleName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::NoFocus);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(170, 0, 0));
    label->setPalette(p);
    label->setMinimumHeight(2 * label->fontMetrics().height() + 4);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QTableWidget* NewTable(const char* name, const QString& accessibleName, const QStringList& headers,
                       int rows, int minimumWidth) {
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()));
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table; arrows move in it
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    for (int c = 1; c < headers.size(); ++c)
        table->horizontalHeader()->setSectionResizeMode(
            c, c + 1 == headers.size() ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setMinimumWidth(minimumWidth);
    table->setProperty("baseMinimumWidth", minimumWidth);
    return table;
}

// Wide enough for every cell as filled: no figure is cut short (the scroll
// area takes a table that outgrows the window).
void FitColumns(QTableWidget* table) {
    const QAbstractItemView* view = table; // where the column's size hint is public
    int width = 2 * table->frameWidth() + 2;
    for (int c = 0; c < table->columnCount(); ++c)
        width +=
            std::max(view->sizeHintForColumn(c), table->horizontalHeader()->sectionSizeHint(c));
    table->setMinimumWidth(std::max(table->property("baseMinimumWidth").toInt(), width));
}

// Room for `rows` rows without scrolling.
void FitRows(QTableWidget* table, int rows) {
    const int height = table->horizontalHeader()->sizeHint().height() +
                       rows * table->verticalHeader()->defaultSectionSize() +
                       2 * table->frameWidth() + 2;
    table->setMinimumHeight(height);
}

void SetCell(QTableWidget* table, int row, int column, const std::string& text,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setText(Q(text));
    item->setTextAlignment(align);
    // A screen reader reads a value with its figure (and the column's unit).
    if (column > 0 && table->item(row, 0)) {
        const QString head = table->horizontalHeaderItem(column)->text();
        const QString value =
            text.empty() || head == "Value" ? Q(text) : Q(text) + QStringLiteral(" ") + head;
        item->setData(Qt::AccessibleTextRole, SpokenFigure(table->item(row, 0)->text(), value));
    }
}

void FillFigures(QTableWidget* table, const std::vector<FigureRow>& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        SetCell(table, r, 0, rows[r].figure);
        SetCell(table, r, 1, rows[r].value);
    }
    FitColumns(table);
}

// The figure names stay; the values go.
void ClearValues(QTableWidget* table) {
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 1; c < table->columnCount(); ++c)
            if (auto* item = table->item(r, c)) {
                item->setText(QString());
                item->setData(Qt::AccessibleTextRole, QVariant());
            }
}

void MarkRefused(QWidget* box, bool refused, const QString& message) {
    box->setToolTip(message);
    box->setAccessibleDescription(message); // the reason, for a screen reader
    if (box->property("refused").toBool() == refused)
        return;
    box->setProperty("refused", refused);
    box->style()->unpolish(box);
    box->style()->polish(box);
}

} // namespace

PerformanceWindow::PerformanceWindow(MainWindowAccess& main, QWidget* parent)
    : QDialog(parent ? parent : main.Window()), main_(main), separator_(main.DecimalSeparator()) {
    setObjectName("frmDishPerformance");
    setWindowTitle("Dish Performance");
    setStyleSheet("QLineEdit[refused=\"true\"], QSpinBox[refused=\"true\"] "
                  "{ background: #ffe4e4; border: 1px solid #b00000; }");
    BuildControls();
    SetUpChoices();
    ConnectRecalculation();
    building_ = false;
    UpdateEnabledBoxes();
    Recalculate();
}

void PerformanceWindow::BuildControls() {
    // Everything but the Close button scrolls: the window fits a small
    // screen (1366 x 768) and the button stays in view.
    auto* outer = new QVBoxLayout(this);
    auto* content = new QWidget;
    auto* top = new QVBoxLayout(content);
    top->setContentsMargins(0, 0, 0, 0);

    // The dish, and the unit its numbers are in.
    const ToolsDish start = StartingToolsDish(main_, separator_);
    auto* dishRow = new QHBoxLayout;
    diameterEdit_ = NewFormBox("txtDiameter", "Diameter of the dish", Q(start.diameter));
    dishModeBox_ = new QComboBox;
    dishModeBox_->setObjectName("cboDishBy");
    dishModeBox_->setAccessibleName("Dish given by");
    dishModeBox_->addItem("depth", static_cast<int>(InputMode::DiameterDepth));
    dishModeBox_->addItem("f/D", static_cast<int>(InputMode::DiameterFocalRatio));
    dishModeBox_->setCurrentIndex(start.mode == InputMode::DiameterDepth ? 0 : 1);
    secondEdit_ = NewFormBox("txtDepth", "Depth of the dish", Q(start.second));
    secondCaption_ = NewBuddyCaption("Depth:", secondEdit_);
    unitBox_ = new QComboBox;
    unitBox_->setObjectName("cboUnit");
    unitBox_->setAccessibleName("Unit of the dish");
    for (LengthUnit u : kLengthUnits)
        unitBox_->addItem(LengthUnitSymbol(u));
    dishLabel_ = new QLabel;
    dishLabel_->setObjectName("lblDish");
    dishLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Every letter of these captions has its control already: Tab reaches them.
    dishRow->addWidget(NewBuddyCaption("Diameter:", diameterEdit_));
    dishRow->addWidget(diameterEdit_);
    dishRow->addWidget(dishModeBox_);
    dishRow->addWidget(secondCaption_);
    dishRow->addWidget(secondEdit_);
    dishRow->addWidget(NewBuddyCaption("&Unit:", unitBox_));
    dishRow->addWidget(unitBox_);
    dishRow->addWidget(dishLabel_, 1);
    top->addLayout(dishRow);

    // The budget and the beam it makes, one page each.
    auto* pages = new QTabWidget;
    pages->setObjectName("tabBudgetPages");
    pages->addTab(BuildBudgetSection(), "Antenna budget");
    pattern_ = new PatternSection(main_, separator_);
    pages->addTab(pattern_, "Beam pattern");
    trace_ = new SolarTraceSection(separator_);
    pages->addTab(trace_, "Sun ray trace");
    top->addWidget(pages, 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(BuildHornSection(), 1);
    lower->addWidget(BuildSolarSection(), 1);
    top->addLayout(lower);

    auto* scroll = new QScrollArea;
    scroll->setObjectName("scrPerformance");
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton("&Close");
    close->setObjectName("btnClose");
    close->setAccessibleName("Close");
    close->setAccessibleDescription("Close this window (Esc)");
    close->setAutoDefault(false); // Enter in a box must not close the window
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(close);
    outer->addLayout(buttons);

    // As large as the content wants, as far as the screen has room (less
    // the window's frame and title bar).
    const QMargins m = outer->contentsMargins();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize whole(content->sizeHint().width() + bar + m.left() + m.right(),
                      content->sizeHint().height() + outer->spacing() +
                          buttons->sizeHint().height() + m.top() + m.bottom());
    QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    const QSize room = screen ? screen->availableGeometry().size() - QSize(16, 48) : whole;
    resize(whole.boundedTo(room));
}

QWidget* PerformanceWindow::BuildBudgetSection() {
    auto* group = new QGroupBox("Antenna budget");
    group->setObjectName("fraBudget");
    auto* row = new QHBoxLayout(group);

    // The inputs.
    auto* in = new QGridLayout;
    int r = 0;
    auto unitLabel = [this] {
        auto* l = new QLabel;
        unitLabels_.append(l);
        return l;
    };
    frequencyEdit_ = NewFormBox("txtFrequency", "Frequency (MHz)", "2442");
    in->addWidget(NewBuddyCaption("&Frequency:", frequencyEdit_), r, 0);
    in->addWidget(frequencyEdit_, r, 1);
    in->addWidget(new QLabel("MHz"), r++, 2);

    in->addWidget(NewSubheading("Feed pattern (cos^n)"), r++, 0, 1, 3);
    feedGroup_ = new QButtonGroup(this);
    feedBest_ =
        NewOption("optFeedBest", "&Best for this dish", "Feed: the best for this dish", feedGroup_);
    feedBest_->setChecked(true);
    in->addWidget(feedBest_, r++, 0, 1, 3);
    feedExponent_ = NewOption("optFeedExponent", "Exponent &n:", "Feed: exponent n", feedGroup_);
    exponentEdit_ = NewFormBox("txtFeedExponent", "Feed exponent n", "2");
    in->addWidget(feedExponent_, r, 0);
    in->addWidget(exponentEdit_, r++, 1);
    feedTaper_ = NewOption("optFeedTaper", "&Taper:", "Feed: taper at an angle", feedGroup_);
    taperEdit_ = NewFormBox("txtFeedTaper", "Feed's taper (dB)", "-10");
    in->addWidget(feedTaper_, r, 0);
    in->addWidget(taperEdit_, r, 1);
    in->addWidget(new QLabel("dB"), r++, 2);
    taperAngleEdit_ = NewFormBox("txtTaperAngle", "Angle of the feed's taper (degrees)", "60");
    in->addWidget(NewBuddyCaption("  at an&gle:", taperAngleEdit_), r, 0);
    in->addWidget(taperAngleEdit_, r, 1);
    in->addWidget(new QLabel("\u00b0 off its axis"), r++, 2);

    in->addWidget(NewSubheading("Surface error"), r++, 0, 1, 3);
    surfaceGroup_ = new QButtonGroup(this);
    surfaceTyped_ =
        NewOption("optSurfaceTyped", "&RMS error:", "Surface: RMS error typed", surfaceGroup_);
    surfaceTyped_->setChecked(true);
    rmsEdit_ = NewFormBox("txtSurfaceRms", "Surface RMS error", {}, "0");
    in->addWidget(surfaceTyped_, r, 0);
    in->addWidget(rmsEdit_, r, 1);
    in->addWidget(unitLabel(), r++, 2);
    surfacePetals_ =
        NewOption("optSurfacePetals", "Chord &petals:", "Surface: chord petals", surfaceGroup_);
    petalCount_ = new QSpinBox;
    petalCount_->setObjectName("spnPetals");
    petalCount_->setAccessibleName("Number of chord petals");
    petalCount_->setRange(3, kLargestPieceCount);
    petalCount_->setValue(12);
    in->addWidget(surfacePetals_, r, 0);
    in->addWidget(petalCount_, r++, 1);
    const int segments = main_.State().results.model.segmentCount;
    surfaceSegments_ = NewOption(
        "optSurfaceSegments", QString("The calculation's %1 &straight segments").arg(segments),
        QString("Surface: the calculation's %1 straight segments").arg(segments), surfaceGroup_);
    in->addWidget(surfaceSegments_, r++, 0, 1, 3);

    in->addWidget(NewSubheading("Feed position"), r++, 0, 1, 3);
    blockageEdit_ = NewFormBox("txtBlockage", "Blockage diameter", {}, "0");
    in->addWidget(NewBuddyCaption("B&lockage diameter:", blockageEdit_), r, 0);
    in->addWidget(blockageEdit_, r, 1);
    in->addWidget(unitLabel(), r++, 2);
    defocusEdit_ = NewFormBox("txtDefocus", "Defocus: the feed's offset from the focus", {}, "0");
    in->addWidget(NewBuddyCaption("&Defocus (offset):", defocusEdit_), r, 0);
    in->addWidget(defocusEdit_, r, 1);
    in->addWidget(unitLabel(), r++, 2);
    budgetMessage_ = NewMessage("lblBudgetMessage", "Antenna budget message");
    in->addWidget(budgetMessage_, r++, 0, 1, 3);
    in->setRowStretch(r, 1);
    row->addLayout(in);

    // The figures.
    auto* tables = new QVBoxLayout;
    budgetTable_ = NewTable("tblBudget", "Antenna budget", {"Factor", "%", "dB"}, 12, 360);
    const auto names = BudgetFactorRows(DishBudget{}, separator_);
    for (int i = 0; i < budgetTable_->rowCount(); ++i) {
        SetCell(budgetTable_, i, 0, names[static_cast<size_t>(i)].figure);
        SetCell(budgetTable_, i, 1, "", Qt::AlignRight | Qt::AlignVCenter);
        SetCell(budgetTable_, i, 2, "", Qt::AlignRight | Qt::AlignVCenter);
    }
    FitRows(budgetTable_, 12);
    figuresTable_ = NewTable("tblBudgetFigures", "Antenna figures", {"Figure", "Value"}, 12, 360);
    FitRows(figuresTable_, 12);
    tables->addWidget(budgetTable_);
    tables->addWidget(figuresTable_, 1);
    row->addLayout(tables, 3);

    // The plot.
    auto* plotColumn = new QVBoxLayout;
    auto* axisRow = new QHBoxLayout;
    plotAxisBox_ = new QComboBox;
    plotAxisBox_->setObjectName("cboPlotAxis");
    plotAxisBox_->setAccessibleName("Plot against");
    plotAxisBox_->addItems({"the edge taper", "the feed exponent n"});
    axisRow->addWidget(NewBuddyCaption("Plot &against:", plotAxisBox_));
    axisRow->addWidget(plotAxisBox_);
    axisRow->addStretch(1);
    plot_ = new EfficiencyPlot;
    plotColumn->addLayout(axisRow);
    plotColumn->addWidget(plot_, 1);
    row->addLayout(plotColumn, 4);
    return group;
}

QWidget* PerformanceWindow::BuildHornSection() {
    auto* group = new QGroupBox("Feed horn (a can, circular waveguide)");
    group->setObjectName("fraHorn");
    auto* grid = new QGridLayout(group);
    canDiameterEdit_ = NewFormBox("txtCanDiameter", "Can diameter", {}, "the middle of the range");
    grid->addWidget(NewBuddyCaption("Can d&iameter:", canDiameterEdit_), 0, 0);
    grid->addWidget(canDiameterEdit_, 0, 1);
    auto* unit = new QLabel;
    unitLabels_.append(unit);
    grid->addWidget(unit, 0, 2);
    grid->setColumnStretch(3, 1);
    hornMessage_ = NewMessage("lblHornMessage", "Feed horn message");
    grid->addWidget(hornMessage_, 1, 0, 1, 4);
    hornTable_ = NewTable("tblHorn", "Feed horn", {"Figure", "Value"}, 8, 380);
    FitRows(hornTable_, 8);
    grid->addWidget(hornTable_, 2, 0, 1, 4);
    return group;
}

QWidget* PerformanceWindow::BuildSolarSection() {
    auto* group = new QGroupBox("Solar spot");
    group->setObjectName("fraSolar");
    auto* grid = new QGridLayout(group);
    facetEdit_ = NewFormBox("txtFacetWidth", "Facet width", {}, "0: a smooth dish");
    grid->addWidget(NewBuddyCaption("Facet &width:", facetEdit_), 0, 0);
    grid->addWidget(facetEdit_, 0, 1);
    auto* unit = new QLabel;
    unitLabels_.append(unit);
    grid->addWidget(unit, 0, 2);
    grid->setColumnStretch(3, 1);
    solarMessage_ = NewMessage("lblSolarMessage", "Solar spot message");
    grid->addWidget(solarMessage_, 1, 0, 1, 4);
    solarTable_ = NewTable("tblSolar", "Solar spot", {"Figure", "Value"}, 7, 380);
    FitRows(solarTable_, 7);
    grid->addWidget(solarTable_, 2, 0, 1, 4);
    return group;
}

void PerformanceWindow::ConnectRecalculation() {
    connect(pattern_, &PatternSection::ChoicesChanged, this, [this] { KeepChoices(); });
    connect(trace_, &SolarTraceSection::ChoicesChanged, this, [this] { KeepChoices(); });
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, [this] { Recalculate(); });
    for (QButtonGroup* group : {feedGroup_, surfaceGroup_})
        connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
            if (!on)
                return;
            UpdateEnabledBoxes();
            Recalculate();
        });
    connect(petalCount_, &QSpinBox::valueChanged, this, [this] { Recalculate(); });
    // A new unit shows every typed length in it (3 mm becomes 0.1181 in,
    // never 3 in); the main window's dish takes the new unit.
    connect(unitBox_, &QComboBox::currentIndexChanged, this, [this] {
        lengths_->SetUnit(Unit());
        Recalculate();
    });
    // The same dish by its other second size: 156.25 deep becomes f/D 0.4.
    connect(dishModeBox_, &QComboBox::currentIndexChanged, this, [this] {
        const auto diameter = ParseNumericText(Typed(diameterEdit_), separator_);
        const auto second = ParseNumericText(Typed(secondEdit_), separator_);
        lengths_->SetHoldsLength(secondEdit_, dishModeBox_->currentIndex() == 0);
        if (diameter && second)
            if (auto other = templates::SecondSizeSwitched(*diameter, *second))
                lengths_->Fill(secondEdit_, Q(GeneralNumberText(*other, separator_)));
        Recalculate();
    });
    connect(plotAxisBox_, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
}

void PerformanceWindow::UpdateEnabledBoxes() {
    exponentEdit_->setEnabled(feedExponent_->isChecked());
    taperEdit_->setEnabled(feedTaper_->isChecked());
    taperAngleEdit_->setEnabled(feedTaper_->isChecked());
    rmsEdit_->setEnabled(surfaceTyped_->isChecked());
    petalCount_->setEnabled(surfacePetals_->isChecked());
}

Outcome<DishSize> PerformanceWindow::Dish() const {
    DishTexts texts;
    texts.mode = static_cast<InputMode>(dishModeBox_->currentData().toInt());
    texts.diameter = Typed(diameterEdit_);
    texts.second = Typed(secondEdit_);
    texts.unit = kLengthUnits[std::clamp(unitBox_->currentIndex(), 0, 3)];
    return ReadDishTexts(texts, separator_);
}

BudgetTexts PerformanceWindow::BudgetInputTexts() const {
    BudgetTexts t;
    t.frequency = Typed(frequencyEdit_);
    t.feed = feedExponent_->isChecked() ? FeedChoice::Exponent
             : feedTaper_->isChecked()  ? FeedChoice::TaperAtAngle
                                        : FeedChoice::Best;
    t.feedExponent = Typed(exponentEdit_);
    t.feedTaper = Typed(taperEdit_);
    t.taperAngle = Typed(taperAngleEdit_);
    t.surface = surfacePetals_->isChecked()     ? SurfaceChoice::ChordPetals
                : surfaceSegments_->isChecked() ? SurfaceChoice::StraightSegments
                                                : SurfaceChoice::Typed;
    t.surfaceRms = Typed(rmsEdit_);
    t.pieceCount = t.surface == SurfaceChoice::ChordPetals
                       ? petalCount_->value()
                       : main_.State().results.model.segmentCount;
    t.blockage = Typed(blockageEdit_);
    t.defocus = Typed(defocusEdit_);
    return t;
}

void PerformanceWindow::Recalculate() {
    if (building_)
        return;
    const auto dish = Dish();
    const LengthUnit lengthUnit = kLengthUnits[std::clamp(unitBox_->currentIndex(), 0, 3)];
    const QString unit = LengthUnitSymbol(lengthUnit);
    for (QLabel* label : unitLabels_)
        label->setText(unit);
    const bool depth = dishModeBox_->currentIndex() == 0;
    secondCaption_->setText(depth ? "Depth (" + unit + "):" : QString("f/D:"));
    secondEdit_->setAccessibleName(depth ? "Depth of the dish" : "f/D of the dish");
    if (dish) {
        const int decimals = LengthDecimals(4, lengthUnit);
        dishLabel_->setText(QString("The dish: diameter %1 %4, focal length %2 %4, f/D %3")
                                .arg(Q(ShortNumber(dish->diameter, decimals, separator_)),
                                     Q(ShortNumber(dish->focalLength, decimals, separator_)),
                                     Q(Shown(dish->focalLength / dish->diameter, 3, separator_)),
                                     unit));
    } else
        dishLabel_->clear();

    const auto budget = dish ? BudgetFromTexts(BudgetInputTexts(), *dish, separator_)
                             : Outcome<DishBudget>(dish.Why());
    const auto horn =
        HornFromTexts({Typed(frequencyEdit_), Typed(canDiameterEdit_), lengthUnit}, separator_);
    const auto solar = dish ? SolarFromTexts(*dish, Typed(facetEdit_), separator_)
                            : Outcome<SolarFigures>(dish.Why());
    auto why = [](const auto& outcome) { return outcome ? nullptr : &outcome.Why(); };
    ShowRefusals(
        {{budgetMessage_, why(budget)}, {hornMessage_, why(horn)}, {solarMessage_, why(solar)}});
    ShowBudget(budget, dish);
    ShowHorn(horn);
    ShowSolar(solar, lengthUnit);
    KeepChoices();
}

void PerformanceWindow::ShowRefusals(
    const std::vector<std::pair<QLabel*, const Refusal*>>& sections) {
    // A box is marked while any section refuses it (the frequency serves
    // two); its tip says why.
    std::map<QWidget*, QString> refused;
    for (const auto& [message, refusal] : sections) {
        ShowSpokenMessage(message, message->property("title").toString(),
                          refusal ? Q(refusal->message) : QString());
        if (refusal)
            if (QWidget* box = BoxFor(refusal->field); box && !refused.count(box))
                refused[box] = Q(refusal->message);
    }
    for (QWidget* box : std::initializer_list<QWidget*>{
             diameterEdit_, secondEdit_, frequencyEdit_, exponentEdit_, taperEdit_, taperAngleEdit_,
             rmsEdit_, petalCount_, blockageEdit_, defocusEdit_, canDiameterEdit_, facetEdit_}) {
        const auto it = refused.find(box);
        MarkRefused(box, it != refused.end(), it != refused.end() ? it->second : QString());
    }
}

// The box of a refusal's field (by the command line's name); none for a
// refusal of the inputs together.
QWidget* PerformanceWindow::BoxFor(const Field& name) const {
    const std::pair<const Field&, QWidget*> boxes[] = {
        {field::kDiameter, diameterEdit_},     {field::kDepth, secondEdit_},
        {field::kFocalRatio, secondEdit_},     {field::kFrequency, frequencyEdit_},
        {field::kFeedExponent, exponentEdit_}, {field::kEdgeTaper, taperEdit_},
        {field::kTaperAngle, taperAngleEdit_}, {field::kSurfaceRms, rmsEdit_},
        {field::kPieceCount, petalCount_},     {field::kBlockage, blockageEdit_},
        {field::kDefocus, defocusEdit_},       {field::kCanDiameter, canDiameterEdit_},
        {field::kFacetWidth, facetEdit_}};
    for (const auto& [boxField, box] : boxes)
        if (!name.empty() && boxField == name)
            return box;
    return nullptr;
}

void PerformanceWindow::ShowBudget(const Outcome<DishBudget>& result,
                                   const Outcome<DishSize>& dish) {
    budget_ = result ? std::optional<DishBudget>(*result) : std::nullopt;
    const PlotAxis axis =
        plotAxisBox_->currentIndex() == 1 ? PlotAxis::Exponent : PlotAxis::EdgeTaper;
    if (!budget_) {
        ClearValues(budgetTable_);
        ClearValues(figuresTable_);
        const double fOverD = dish ? dish->focalLength / dish->diameter : 0.0;
        plot_->SetData(PlotDataFor(fOverD, std::nullopt, axis), separator_);
        pattern_->SetDish(std::nullopt);
        return;
    }
    const auto factors = BudgetFactorRows(*budget_, separator_);
    for (int r = 0; r < budgetTable_->rowCount(); ++r) {
        const FactorRow& row = factors[static_cast<size_t>(r)];
        SetCell(budgetTable_, r, 1, row.percent, Qt::AlignRight | Qt::AlignVCenter);
        SetCell(budgetTable_, r, 2, row.db, Qt::AlignRight | Qt::AlignVCenter);
    }
    pattern_->SetDish(budget_);
    FillFigures(figuresTable_, BudgetFigureRows(*budget_, separator_, pattern_->Beamwidth()));
    plot_->SetData(PlotDataFor(budget_->fOverD, budget_->feed, axis), separator_);
}

void PerformanceWindow::ShowHorn(const Outcome<HornFigures>& result) {
    if (result)
        FillFigures(hornTable_, HornFigureRows(*result, separator_));
    else
        hornTable_->setRowCount(0);
}

void PerformanceWindow::ShowSolar(const Outcome<SolarFigures>& result, LengthUnit unit) {
    // The trace follows the window's own dish, as typed in its boxes.
    const auto dish = Dish();
    trace_->SetDish(dish ? std::optional<DishSize>(*dish) : std::nullopt);
    if (result)
        FillFigures(solarTable_, SolarFigureRows(*result, LengthUnitSymbol(unit), separator_));
    else
        solarTable_->setRowCount(0);
}

void OpenPerformanceWindow(MainWindowAccess& main) {
    PerformanceWindow window(main);
    window.exec();
}

} // namespace quorvane
