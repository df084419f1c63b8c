// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/templates/BuildTemplatesDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "TemplatePrinting.h"
#include "core/NumberText.h"
#include "flows/MainWindowAccess.h"
#include "flows/ToolsDish.h"
#include "ui/common/LengthBoxes.h"
#include "ui/common/Spoken.h"
#include "ui/templates/TemplatePreview.h"

namespace quorvane {

using namespace templates;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A line edit for a number, named for tests and screen readers.
QLineEdit* NumberEdit(const char* name, const QString& accessibleName, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    return edit;
}

QPushButton* Button(const char* name, const QString& caption, const QString& accessibleName) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false); // Enter in a box recalculates nothing and saves nothing
    return button;
}

// A row of a form: the caption's mnemonic moves the focus to the field.
QLabel* AddRow(QFormLayout* form, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption);
    label->setBuddy(field);
    form->addRow(label, field);
    return label;
}

} // namespace

BuildTemplatesDialog::BuildTemplatesDialog(MainWindowAccess& main, QWidget* parent)
    : QDialog(parent ? parent : main.Window()), main_(main), separator_(main.DecimalSeparator()) {
    setObjectName("frmBuildTemplates");
    setWindowTitle("Build Templates");
    setAccessibleName("Build Templates");
    BuildControls();
    RestoreChoices();
    resize(980, 600);
    Recalculate();
}

// The dish: its diameter and its depth or f/D, as the main window's
// calculation took them, then as the user types them here.
QWidget* BuildTemplatesDialog::BuildDishGroup() {
    const ToolsDish texts = StartingToolsDish(main_, separator_);
    if (main_.State().resultsReady && main_.State().results.model.segmentCount > 0)
        segments_ = main_.State().results.model.segmentCount;
    auto* group = new QGroupBox("Dish");
    group->setObjectName("fraDish");
    diameterEdit_ = NumberEdit("txtDiameter", "Diameter", Q(texts.diameter));
    dishModeBox_ = new QComboBox;
    dishModeBox_->setObjectName("cboDishBy");
    dishModeBox_->setAccessibleName("Dish given by");
    dishModeBox_->addItem("depth", static_cast<int>(InputMode::DiameterDepth));
    dishModeBox_->addItem("f/D", static_cast<int>(InputMode::DiameterFocalRatio));
    dishModeBox_->setCurrentIndex(texts.mode == InputMode::DiameterDepth ? 0 : 1);
    secondEdit_ = NumberEdit("txtDepth", "Depth", Q(texts.second));
    auto* form = new QFormLayout(group);
    // Every letter of these captions has its control already: Tab reaches them.
    lengthCaptions_.push_back({AddRow(form, "Diameter", diameterEdit_), "Diameter"});
    AddRow(form, "Given by", dishModeBox_);
    secondCaption_ = AddRow(form, "Depth", secondEdit_);
    return group;
}

// The same dish by its other second size: 156.25 deep becomes f/D 0.4.
void BuildTemplatesDialog::DishModePicked() {
    const TemplateChoices c = Choices();
    const bool depth = c.mode == InputMode::DiameterDepth;
    secondEdit_->setAccessibleName(depth ? "Depth" : "f/D");
    lengths_->SetHoldsLength(secondEdit_, depth);
    const auto diameter = ParseNumericText(c.diameter, separator_);
    const auto second = ParseNumericText(c.second, separator_);
    if (diameter && second)
        if (auto other = templates::SecondSizeSwitched(*diameter, *second)) {
            updating_ = true;
            secondEdit_->setText(Q(GeneralNumberText(*other, separator_)));
            updating_ = false;
        }
    Recalculate();
}

// A row whose caption names the unit of its length.
void BuildTemplatesDialog::AddLengthRow(QFormLayout* form, const QString& caption, QWidget* field) {
    lengthCaptions_.push_back({AddRow(form, caption, field), caption});
}

// The part: petals, the one-piece pattern or a rib, and the hub they start at.
QWidget* BuildTemplatesDialog::BuildPartGroup() {
    auto* group = new QGroupBox("Part");
    group->setObjectName("fraPart");
    petalsOption_ = new QRadioButton("&Petals");
    petalsOption_->setObjectName("optPetals");
    onePieceOption_ = new QRadioButton("&One-piece pattern");
    onePieceOption_->setObjectName("optOnePiece");
    ribOption_ = new QRadioButton("&Rib");
    ribOption_->setObjectName("optRib");
    petalsOption_->setChecked(true);
    hubEdit_ = NumberEdit("txtHub", "Hub radius", "0");
    auto* layout = new QVBoxLayout(group);
    for (QRadioButton* option : {petalsOption_, onePieceOption_, ribOption_}) {
        option->setAccessibleName("Part: " + option->text().remove('&'));
        layout->addWidget(option);
    }
    auto* hubForm = new QFormLayout;
    AddLengthRow(hubForm, "&Hub radius", hubEdit_);
    layout->addLayout(hubForm);
    return group;
}

// Petals and the one-piece pattern: the method, the count, the allowance.
QWidget* BuildTemplatesDialog::BuildPetalsGroup() {
    petalsGroup_ = new QGroupBox("Petals");
    petalsGroup_->setObjectName("fraPetals");
    methodBox_ = new QComboBox;
    methodBox_->setObjectName("cboMethod");
    methodBox_->setAccessibleName("Method");
    methodBox_->addItem("gore: curved", static_cast<int>(PetalMethod::Gore));
    methodBox_->addItem("chord: flat strips", static_cast<int>(PetalMethod::Chord));
    methodBox_->addItem("cone: tangent cones", static_cast<int>(PetalMethod::Cone));
    countBox_ = new QSpinBox;
    countBox_->setObjectName("spnCount");
    countBox_->setAccessibleName("Count");
    countBox_->setRange(kFewestPetals, kMostPetals);
    countBox_->setValue(12);
    allowanceEdit_ = NumberEdit("txtAllowance", "Seam allowance", "0");
    auto* form = new QFormLayout(petalsGroup_);
    AddRow(form, "&Method", methodBox_);
    AddRow(form, "&Count", countBox_);
    AddLengthRow(form, "Seam &allowance", allowanceEdit_);
    return petalsGroup_;
}

// The rib: the skin it holds, the cut, its base and its ring slots.
QWidget* BuildTemplatesDialog::BuildRibGroup() {
    ribGroup_ = new QGroupBox("Rib");
    ribGroup_->setObjectName("fraRib");
    thicknessEdit_ = NumberEdit("txtThickness", "Skin thickness", "3");
    kerfEdit_ = NumberEdit("txtKerf", "Kerf", "0");
    baseEdit_ = NumberEdit("txtBase", "Base height", "");
    baseEdit_->setPlaceholderText("default");
    ringsEdit_ = NumberEdit("txtRings", "Ring radii", "");
    ringsEdit_->setPlaceholderText("none");
    ringsEdit_->setAccessibleDescription("radii separated by blanks or semicolons");
    auto* form = new QFormLayout(ribGroup_);
    AddLengthRow(form, "Skin &thickness", thicknessEdit_);
    AddLengthRow(form, "&Kerf", kerfEdit_);
    AddLengthRow(form, "&Base height", baseEdit_);
    AddLengthRow(form, "R&ing radii", ringsEdit_);
    return ribGroup_;
}

// The unit of every number, and the paper.
QWidget* BuildTemplatesDialog::BuildPaperGroup() {
    auto* group = new QGroupBox("Unit and paper");
    group->setObjectName("fraPaper");
    unitBox_ = new QComboBox;
    unitBox_->setObjectName("cboUnit");
    unitBox_->setAccessibleName("Unit");
    for (LengthUnit u : kLengthUnits)
        unitBox_->addItem(UnitSymbol(u), static_cast<int>(u));
    paperBox_ = new QComboBox;
    paperBox_->setObjectName("cboPaper");
    paperBox_->setAccessibleName("Paper");
    paperBox_->addItem("A4", static_cast<int>(Paper::A4));
    paperBox_->addItem("Letter", static_cast<int>(Paper::Letter));
    if (QLocale().measurementSystem() == QLocale::ImperialUSSystem)
        paperBox_->setCurrentIndex(1);
    marginEdit_ = NumberEdit("txtMargin", "Margins", "10");
    overlapEdit_ = NumberEdit("txtOverlap", "Overlap", "10");
    auto* form = new QFormLayout(group);
    AddRow(form, "&Unit", unitBox_);
    AddRow(form, "Pap&er", paperBox_);
    AddLengthRow(form, "Mar&gins", marginEdit_);
    AddLengthRow(form, "O&verlap", overlapEdit_);
    return group;
}

// The key figures, and under them the refusal or the warning in red.
QWidget* BuildTemplatesDialog::BuildFiguresGroup() {
    figuresGroup_ = new QGroupBox("Key figures");
    figuresGroup_->setObjectName("fraFigures");
    figuresGroup_->setMinimumWidth(250);
    auto* box = new QVBoxLayout(figuresGroup_);
    figuresLayout_ = new QFormLayout;
    box->addLayout(figuresLayout_);
    refusalLabel_ = new QLabel;
    refusalLabel_->setObjectName("lblRefusal");
    refusalLabel_->setAccessibleName("Refusal");
    refusalLabel_->setWordWrap(true);
    refusalLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette red = refusalLabel_->palette();
    red.setColor(QPalette::WindowText, Qt::darkRed);
    refusalLabel_->setPalette(red);
    box->addWidget(refusalLabel_);
    warningLabel_ = new QLabel;
    warningLabel_->setObjectName("lblWarning");
    warningLabel_->setAccessibleName("Warning");
    warningLabel_->setWordWrap(true);
    warningLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    warningLabel_->setPalette(red);
    box->addWidget(warningLabel_);
    box->addStretch();
    return figuresGroup_;
}

// The files, the printout and Close along the bottom.
QLayout* BuildTemplatesDialog::BuildButtons() {
    saveSvgButton_ = Button("btnSaveSvg", "Save &SVG...", "Save SVG");
    saveDxfButton_ = Button("btnSaveDxf", "Save &DXF...", "Save DXF");
    savePdfButton_ = Button("btnSavePdf", "Save PD&F...", "Save PDF");
    printButton_ = Button("btnPrint", "Pri&nt", "Print");
    closeButton_ = Button("btnClose", "C&lose", "Close");
    saveSvgButton_->setToolTip("The part at true size, as an SVG drawing");
    saveDxfButton_->setToolTip("The part at true size, as a DXF drawing");
    savePdfButton_->setToolTip("The part at 1:1, tiled over pages to print");
    printButton_->setToolTip("The tiled pages on a printer you choose");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {saveSvgButton_, saveDxfButton_, savePdfButton_, printButton_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    return buttons;
}

// The choices down the left, the preview in the middle, the dish above its
// key figures on the right (where the column has room to spare), the
// buttons along the bottom; then the lengths and the signals.
void BuildTemplatesDialog::BuildControls() {
    QWidget* dishGroup = BuildDishGroup();
    auto* choices = new QVBoxLayout;
    for (QWidget* g : {BuildPartGroup(), BuildPetalsGroup(), BuildRibGroup(), BuildPaperGroup()})
        choices->addWidget(g);
    choices->addStretch();

    preview_ = new TemplatePreview(separator_);
    QWidget* figures = BuildFiguresGroup();

    auto* top = new QHBoxLayout;
    top->addLayout(choices);
    top->addWidget(preview_, 1);
    auto* dishAndFigures = new QVBoxLayout;
    dishAndFigures->addWidget(dishGroup);
    dishAndFigures->addWidget(figures, 1);
    top->addLayout(dishAndFigures);

    QLayout* buttons = BuildButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    SetUpLengths();
    ConnectControls();
}

// The lengths first: their record of what was typed is up to date before
// any recalculation reads them. The main window's dish is in the unit the
// Tools windows share; the other boxes' first texts are millimetres, shown
// in that unit.
void BuildTemplatesDialog::SetUpLengths() {
    const LengthUnit unit = KeptUnit(main_.State().toolChoices);
    unitBox_->setCurrentIndex(unitBox_->findData(static_cast<int>(unit)));
    lengths_ = new LengthBoxes(unit, separator_, this);
    for (QLineEdit* edit : {diameterEdit_, secondEdit_, hubEdit_, allowanceEdit_, thicknessEdit_,
                            kerfEdit_, baseEdit_, ringsEdit_, marginEdit_, overlapEdit_})
        lengths_->Add(edit);
    lengths_->FollowUnit(diameterEdit_);
    lengths_->FollowUnit(secondEdit_);
    for (QLineEdit* edit : {hubEdit_, allowanceEdit_, thicknessEdit_, kerfEdit_, baseEdit_,
                            ringsEdit_, marginEdit_, overlapEdit_})
        lengths_->Restore(edit, edit->text().toStdString() + "\tmm");
    lengths_->SetHoldsLength(secondEdit_, dishModeBox_->currentData().toInt() ==
                                              static_cast<int>(InputMode::DiameterDepth));
}

// Every change recalculates; the buttons save, print and close.
void BuildTemplatesDialog::ConnectControls() {
    auto recalculate = [this] {
        if (!updating_)
            Recalculate();
    };
    for (QRadioButton* option : {petalsOption_, onePieceOption_, ribOption_})
        connect(option, &QRadioButton::toggled, this, [recalculate](bool on) {
            if (on)
                recalculate();
        });
    for (QLineEdit* edit : {diameterEdit_, secondEdit_, hubEdit_, allowanceEdit_, thicknessEdit_,
                            kerfEdit_, baseEdit_, ringsEdit_, marginEdit_, overlapEdit_})
        connect(edit, &QLineEdit::textChanged, this, recalculate);
    connect(dishModeBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_)
            DishModePicked();
    });
    connect(methodBox_, &QComboBox::currentIndexChanged, this, recalculate);
    connect(countBox_, &QSpinBox::valueChanged, this, recalculate);
    connect(paperBox_, &QComboBox::currentIndexChanged, this, recalculate);
    connect(unitBox_, &QComboBox::currentIndexChanged, this, [this] { UnitPicked(); });

    connect(saveSvgButton_, &QPushButton::clicked, this, [this] { Save(TemplateFile::Svg); });
    connect(saveDxfButton_, &QPushButton::clicked, this, [this] { Save(TemplateFile::Dxf); });
    connect(savePdfButton_, &QPushButton::clicked, this, [this] { Save(TemplateFile::Pdf); });
    connect(printButton_, &QPushButton::clicked, this, [this] { Print(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { reject(); });
}

TemplateChoices BuildTemplatesDialog::Choices() const {
    TemplateChoices c;
    c.mode = static_cast<InputMode>(dishModeBox_->currentData().toInt());
    c.diameter = lengths_->Text(diameterEdit_);
    c.second = lengths_->Text(secondEdit_);
    c.segments = segments_;
    c.part = ribOption_->isChecked()        ? TemplatePart::Rib
             : onePieceOption_->isChecked() ? TemplatePart::OnePiece
                                            : TemplatePart::Petals;
    c.method = static_cast<PetalMethod>(methodBox_->currentData().toInt());
    c.count = countBox_->value();
    c.hub = lengths_->Text(hubEdit_);
    c.allowance = lengths_->Text(allowanceEdit_);
    c.thickness = lengths_->Text(thicknessEdit_);
    c.kerf = lengths_->Text(kerfEdit_);
    c.base = QString::fromStdString(lengths_->Text(baseEdit_)).trimmed().toStdString();
    c.rings = lengths_->Text(ringsEdit_);
    c.unit = static_cast<LengthUnit>(unitBox_->currentData().toInt());
    c.paper = static_cast<Paper>(paperBox_->currentData().toInt());
    c.margin = lengths_->Text(marginEdit_);
    c.overlap = lengths_->Text(overlapEdit_);
    return c;
}

// A new unit shows every typed length in it (3 mm becomes 0.1181 in, never
// 3 in); the main window's dish takes the new unit.
void BuildTemplatesDialog::UnitPicked() {
    lengths_->SetUnit(Choices().unit);
    Recalculate();
}

void BuildTemplatesDialog::Recalculate() {
    const TemplateChoices c = Choices();
    const QString unit = UnitSymbol(c.unit);
    for (const auto& [label, caption] : lengthCaptions_) {
        label->setText(caption + " (" + unit + ")");
        if (QWidget* field = label->buddy())
            field->setAccessibleDescription(unit);
    }
    const bool rib = c.part == TemplatePart::Rib;
    petalsGroup_->setEnabled(!rib);
    methodBox_->setEnabled(c.part == TemplatePart::Petals);
    allowanceEdit_->setEnabled(c.part == TemplatePart::Petals);
    ribGroup_->setEnabled(rib);
    const bool depth = c.mode == InputMode::DiameterDepth;
    secondCaption_->setText(depth ? "Depth (" + unit + ")" : QString("f/D"));
    secondEdit_->setAccessibleDescription(depth ? unit : QString());
    outcome_ = CalculateTemplate(c, separator_);
    // The dish's boxes say which of them is refused, and why.
    for (const auto& [edit, field] : {std::pair<QLineEdit*, const char*>{diameterEdit_, "diameter"},
                                      {secondEdit_, depth ? "depth" : "fd"}}) {
        const bool refused = outcome_.refusalField == field;
        edit->setToolTip(refused ? Q(outcome_.refusal) : QString());
        if (refused)
            edit->setAccessibleDescription(Q(outcome_.refusal));
        edit->setStyleSheet(refused ? "QLineEdit { background: #ffe4e4; }" : QString());
    }
    ShowOutcome();
    KeepChoices();
}

namespace {

// The kept choices' keys and the names their values take.
constexpr const char* kPartKey = "templates.part";
constexpr const char* kMethodKey = "templates.method";
constexpr const char* kCountKey = "templates.count";
constexpr const char* kPaperKey = "templates.paper";
const std::pair<const char*, TemplatePart> kPartNames[] = {{"petals", TemplatePart::Petals},
                                                           {"one-piece", TemplatePart::OnePiece},
                                                           {"rib", TemplatePart::Rib}};

} // namespace

// The part, its method and count, the paper and every length of the part
// and the paper come back as they were left; the dish comes from the main
// window in the shared unit.
void BuildTemplatesDialog::RestoreChoices() {
    const ToolChoices& kept = main_.State().toolChoices;
    auto value = [&kept](const std::string& key) {
        const auto it = kept.find(key);
        return it == kept.end() ? std::string() : it->second;
    };
    updating_ = true;
    for (const auto& [name, part] : kPartNames)
        if (value(kPartKey) == name)
            (part == TemplatePart::Rib        ? ribOption_
             : part == TemplatePart::OnePiece ? onePieceOption_
                                              : petalsOption_)
                ->setChecked(true);
    for (int i = 0; i < methodBox_->count(); ++i)
        if (value(kMethodKey) ==
            MethodName(static_cast<PetalMethod>(methodBox_->itemData(i).toInt())))
            methodBox_->setCurrentIndex(i);
    if (const auto count = ParseNumericText(value(kCountKey), '.'))
        if (*count >= kFewestPetals && *count <= kMostPetals && *count == static_cast<int>(*count))
            countBox_->setValue(static_cast<int>(*count));
    if (const int paper = paperBox_->findText(Q(value(kPaperKey))); paper >= 0)
        paperBox_->setCurrentIndex(paper);
    for (QLineEdit* edit : {hubEdit_, allowanceEdit_, thicknessEdit_, kerfEdit_, baseEdit_,
                            ringsEdit_, marginEdit_, overlapEdit_})
        lengths_->Restore(edit,
                          value("templates." + edit->objectName().mid(3).toLower().toStdString()));
    updating_ = false;
}

void BuildTemplatesDialog::KeepChoices() const {
    ToolChoices& kept = main_.State().toolChoices;
    const TemplateChoices c = Choices();
    kept[kUnitChoice] = UnitSymbol(c.unit);
    for (const auto& [name, part] : kPartNames)
        if (part == c.part)
            kept[kPartKey] = name;
    kept[kMethodKey] = MethodName(c.method);
    kept[kCountKey] = std::to_string(c.count);
    kept[kPaperKey] = paperBox_->currentText().toStdString();
    for (const QLineEdit* edit : {hubEdit_, allowanceEdit_, thicknessEdit_, kerfEdit_, baseEdit_,
                                  ringsEdit_, marginEdit_, overlapEdit_})
        kept["templates." + edit->objectName().mid(3).toLower().toStdString()] =
            lengths_->Kept(edit);
}

void BuildTemplatesDialog::ShowOutcome() {
    while (figuresLayout_->rowCount() > 0)
        figuresLayout_->removeRow(0);
    const bool ok = outcome_.Calculated();
    for (const KeyFigure& f : outcome_.figures) {
        auto* value = new QLabel(Q(f.value));
        value->setObjectName("lblFigure");
        value->setAccessibleName(SpokenFigure(Q(f.name), Q(f.value)));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figuresLayout_->addRow(Q(f.name), value);
    }
    // A part too large to print still saves as SVG or DXF: the reason
    // stands where a refusal does, and only PDF and Print are off.
    ShowSpokenMessage(refusalLabel_, "Refusal", Q(ok ? outcome_.printRefusal : outcome_.refusal));
    refusalLabel_->setVisible(!refusalLabel_->text().isEmpty());
    ShowSpokenMessage(warningLabel_, "Warning", Q(outcome_.warning));
    warningLabel_->setVisible(!outcome_.warning.empty());
    if (ok)
        preview_->ShowPart(outcome_.Drawing(), outcome_.Tiling());
    else
        preview_->ShowMessage(Q(outcome_.refusal));
    for (QPushButton* b : {saveSvgButton_, saveDxfButton_})
        b->setEnabled(ok);
    for (QPushButton* b : {savePdfButton_, printButton_})
        b->setEnabled(ok && outcome_.printRefusal.empty());
}

QString BuildTemplatesDialog::PartName() const {
    const TemplateChoices c = Choices();
    switch (c.part) {
    case TemplatePart::Rib:
        return "Rib";
    case TemplatePart::OnePiece:
        return QString("One-piece Pattern %1").arg(c.count);
    case TemplatePart::Petals:
        break;
    }
    QString method = MethodName(c.method);
    method[0] = method[0].toUpper();
    return QString("%1 Petals %2").arg(method).arg(c.count);
}

// "template of 12 gore petals", "template of the rib".
QString BuildTemplatesDialog::PartDescription() const {
    const TemplateChoices c = Choices();
    switch (c.part) {
    case TemplatePart::Rib:
        return "template of the rib";
    case TemplatePart::OnePiece:
        return QString("template of the one-piece pattern of %1 wedges").arg(c.count);
    case TemplatePart::Petals:
        break;
    }
    return QString("template of %1 %2 petals").arg(c.count).arg(MethodName(c.method));
}

void BuildTemplatesDialog::Save(TemplateFile file) {
    if (!outcome_.Calculated())
        return;
    const TemplateChoices c = Choices();
    SaveTemplateFile(main_, file,
                     TemplateFileStem(PartName(), diameterEdit_->text(), secondEdit_->text(),
                                      c.mode == InputMode::DiameterDepth, UnitSymbol(c.unit)),
                     PartDescription(), outcome_.Drawing(), outcome_.Tiling());
}

void BuildTemplatesDialog::Print() {
    if (outcome_.Calculated())
        PrintTiledTemplate(outcome_.Drawing(), outcome_.Tiling());
}

void OpenBuildTemplatesDialog(MainWindowAccess& main) {
    BuildTemplatesDialog window(main);
    window.exec();
}

} // namespace quorvane
