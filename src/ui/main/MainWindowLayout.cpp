// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls and menus of MainWindow: names, captions, tooltips, start
// states and places. Places and sizes are in twips, 15 to the pixel.
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "ui/common/Layout.h"
#include "ui/common/Twips.h"
#include "ui/main/ColorNumbers.h"
#include "ui/main/ExplanatoryPictures.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ParabolaCanvas.h"
#include "ui/main/ResultLabel.h"
#include "ui/main/SliderLook.h"
#include "ui/main/TextBoxFont.h"

namespace quorvane {

namespace {

// The window's outer size, and its client area below the menu bar: the
// outer size less a fixed dialog frame (3 pixels a side), the title bar
// (19 pixels) and the menu bar (20 pixels).
constexpr int kWindowWidthTwips = 11310;
constexpr int kWindowHeightTwips = 4935;
constexpr int kClientWidthTwips = kWindowWidthTwips - 2 * 3 * kTwipsPerPixel;
constexpr int kClientHeightTwips = kWindowHeightTwips - (2 * 3 + 19 + 20) * kTwipsPerPixel;
// The drawing area is a little wider than tall, as a landscape page is.
constexpr int kPicture1WidthTwips = 4185;
constexpr int kPicture1HeightTwips = 4140;

const char* const kSunRaysTip =
    "This is where the Sun's Rays will be Focused by your Solar Collector";
const char* const kSegmentsTip =
    "The Number of Straight Line Segments you will use to build your Curved Parabolic Reflector";

QScrollBar* NewSlider(QWidget* parent, const char* name, int min, int max, int value, QRect twips) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(10);
    s->setValue(value);
    s->setGeometry(TwipsRect(twips));
    s->setEnabled(false);
    s->setFocusPolicy(Qt::StrongFocus); // the arrow keys move it
    GiveInputSliderLook(*s);
    return s;
}

// A result label: a border, centred, on the menu colour until a
// calculation makes it white.
QLabel* NewResultLabel(QWidget* parent, const char* name, QRect twips) {
    auto* l = new ResultLabel(parent);
    l->setObjectName(name);
    l->setGeometry(TwipsRect(twips));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(kSunRaysTip);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, SystemColor(kSysMenu, p));
    l->setPalette(p);
    return l;
}

} // namespace

void MainWindow::BuildControls() {
    QFont base = font();
    base.setPointSizeF(8.25);
    setFont(base);

    client_ = new QWidget(this);
    client_->setObjectName("frmInputClient");
    client_->setAutoFillBackground(true);
    {
        QPalette p = client_->palette();
        p.setColor(QPalette::Window, SystemColor(kSysActiveBorder, p));
        client_->setPalette(p);
    }
    client_->setFixedSize(TwipsSize(kClientWidthTwips, kClientHeightTwips));
    setCentralWidget(client_);

    BuildInputGroup(base);
    BuildButtonGroup();
    BuildPictures();
}

// The heading, the hint and the rows of the three inputs and two results.
void MainWindow::BuildInputGroup(const QFont& base) {
    inputsGroup_ = new QGroupBox(client_);
    inputsGroup_->setObjectName("Frame1");
    inputsGroup_->setGeometry(TwipsRect({30, 0, 2640, 2850}));

    headingLabel_ =
        NewLabel(inputsGroup_, "Label1(0)", "Enter the Parabola Dimensions", {45, 180, 2550, 450});
    QFont heading = base;
    heading.setPointSizeF(9.75);
    heading.setBold(true);
    headingLabel_->setFont(heading);
    headingLabel_->setAlignment(Qt::AlignCenter);
    headingLabel_->setWordWrap(true);

    unitsHint_ =
        NewLabel(inputsGroup_, "Label1(3)",
                 "Both dimensions must use the same units (integers only).", {45, 645, 2550, 600});
    unitsHint_->setAlignment(Qt::AlignCenter);
    unitsHint_->setWordWrap(true);
    {
        QPalette p = unitsHint_->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 192));
        unitsHint_->setPalette(p);
    }

    BuildInputRows();
}

// One row per input (caption, box, slider), and the two result rows.
void MainWindow::BuildInputRows() {
    const int rowTop[] = {1290, 1590, 1890, 2190, 2490};
    const int captionLeft = 75, captionWidth = 1230;
    const int boxLeft = 1320, boxWidth = 600, sliderLeft = 1950, sliderWidth = 615, rowHeight = 285;

    diameterCaption_ = NewLabel(inputsGroup_, "Label2", "Diameter",
                                {captionLeft, rowTop[0], captionWidth, rowHeight});
    diameterEdit_ =
        NewTextBox(inputsGroup_, "txtDiameter", {boxLeft, rowTop[0], boxWidth, rowHeight});
    diameterEdit_->setToolTip("Enter the Parabola Diameter");
    diameterSlider_ = NewSlider(inputsGroup_, "hscDiameter", 1, 32766, 4,
                                {sliderLeft, rowTop[0] + 15, sliderWidth, rowHeight - 30});

    depthCaption_ = NewLabel(inputsGroup_, "lblDepthfoverD",
                             "Depth: ", {captionLeft, rowTop[1], captionWidth, rowHeight});
    depthCaption_->setToolTip(kSunRaysTip);
    depthEdit_ = NewTextBox(inputsGroup_, "txtDepth", {boxLeft, rowTop[1], boxWidth, rowHeight});
    depthEdit_->setToolTip("Enter the Parabola Depth");
    depthSlider_ = NewSlider(inputsGroup_, "hscDepth", 1, 32766, 4,
                             {sliderLeft, rowTop[1] + 15, sliderWidth, rowHeight - 30});

    // The result rows have no slider: their captions take more room.
    const int resultLeft = 1485, resultWidth = sliderLeft + sliderWidth - resultLeft;
    focalLengthCaption_ = NewLabel(inputsGroup_, "Label5", "Focal Length",
                                   {captionLeft, rowTop[2], resultLeft - captionLeft, rowHeight});
    focalLengthCaption_->setEnabled(false);
    focalLengthValue_ = NewResultLabel(inputsGroup_, "lblFocalLength",
                                       {resultLeft, rowTop[2], resultWidth, rowHeight});

    linearLengthCaption_ = NewLabel(inputsGroup_, "Label8", "Linear Diameter",
                                    {captionLeft, rowTop[3], resultLeft - captionLeft, rowHeight});
    linearLengthCaption_->setEnabled(false);
    linearLengthValue_ =
        NewResultLabel(inputsGroup_, "lblLinDiam", {resultLeft, rowTop[3], resultWidth, rowHeight});

    segmentsCaption_ = NewLabel(inputsGroup_, "Label4", "Segments",
                                {captionLeft, rowTop[4], captionWidth, rowHeight});
    segmentsCaption_->setEnabled(false);
    segmentsCaption_->setToolTip(kSegmentsTip);
    segmentsEdit_ =
        NewTextBox(inputsGroup_, "txtPoints", {boxLeft, rowTop[4], boxWidth, rowHeight});
    segmentsEdit_->setAlignment(Qt::AlignCenter);
    segmentsEdit_->setText("16");
    segmentsSlider_ = NewSlider(inputsGroup_, "hscSegments", 1, 1000, 8,
                                {sliderLeft, rowTop[4] + 15, sliderWidth, rowHeight - 30});
}

void MainWindow::BuildButtonGroup() {
    buttonsGroup_ = new QGroupBox("Frame2", client_);
    buttonsGroup_->setObjectName("Frame2");
    // Its bottom border stays a few pixels above the window's edge.
    buttonsGroup_->setGeometry(TwipsRect({30, 2880, 2640, 1335}));
    calculateButton_ = NewButton(buttonsGroup_, "btnCalculate", "&Calculate",
                                 "Calculate using the Diameter, Depth and Segments above",
                                 {120, 240, 2400, 330}, FocusedEnter::PressesThisButton);
    calculateButton_->setDefault(true);
    saveButton_ = NewButton(buttonsGroup_, "btnSave", "&Save to Text File",
                            "Save the Calculated (x, y) coordinates to a text file",
                            {120, 600, 2400, 330}, FocusedEnter::PressesThisButton);
    saveButton_->setEnabled(false);
    exitButton_ = NewButton(buttonsGroup_, "btnExit", "E&xit", "Exit this program",
                            {120, 960, 2400, 330}, FocusedEnter::PressesThisButton);
}

void MainWindow::BuildPictures() {
    // The drawing, and at the right the rays picture with the report in its place.
    drawing_ = new ParabolaCanvas(client_);
    drawing_->setObjectName("Picture1");
    drawing_->setGeometry(TwipsRect({2700, 60, kPicture1WidthTwips, kPicture1HeightTwips}));
    drawing_->setToolTip("Defining the Terms Used in this Program");

    const QRect rightColumn{6900, 60, 4260, kPicture1HeightTwips};
    raysPicture_ = new RaysPicture(client_);
    raysPicture_->setObjectName("Picture2");
    raysPicture_->setGeometry(TwipsRect(rightColumn));
    raysPicture_->setToolTip("How a Parabola Focuse the Sun's Rays");

    reportView_ = new QPlainTextEdit(client_);
    reportView_->setObjectName("Text1");
    reportView_->setGeometry(TwipsRect(rightColumn));
    reportView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    reportView_->setTabChangesFocus(true); // Tab leaves the report instead of typing into it
    reportView_->setFont(ReportFont());
    {
        QPalette p = reportView_->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        reportView_->setPalette(p);
    }
    reportView_->hide();
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("frmInputMenuBar");

    auto menu = [&](QWidget* parent, const char* name, const QString& caption) {
        auto* m = new QMenu(caption, parent);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    auto item = [&](QMenu* m, const char* name, const QString& caption, bool enabled = true) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        a->setEnabled(enabled);
        return a;
    };
    const bool follows = false; // enabled only while results are ready

    Actions& a = actions_;
    fileMenu_ = menu(bar, "mnuFile", "&File");
    // The export table's saves in their menu places, then the bitmap.
    std::vector<const ExportRow*> saves;
    for (const ExportRow& row : ExportTable())
        if (row.menuPlace > 0)
            saves.push_back(&row);
    std::stable_sort(saves.begin(), saves.end(), [](const ExportRow* x, const ExportRow* y) {
        return x->menuPlace < y->menuPlace;
    });
    auto save = [&](const ExportRow& row) {
        a.saves[row.id] = item(fileMenu_, row.menuName, row.menuText, follows);
    };
    for (const ExportRow* row : saves)
        save(*row);
    a.saveBitmap = item(fileMenu_, "mnuFileSaveGraphicToBmp",
                        "Save Form &Graphic to Bitmap (.bmp) File", follows);
    fileMenu_->addSeparator();
    a.loadInputValues =
        item(fileMenu_, "mnuFileLoadInputValues", "Load Input Values from Text File");
    save(ExportRowFor(ExportFormat::InputValues));
    fileMenu_->addSeparator();
    a.openInSpreadsheet =
        item(fileMenu_, "mnuFileSaveinExcel", "Open Data in Microsoft Excel", follows);
    fileMenu_->addSeparator();
    a.viewCoefficients = item(fileMenu_, "mnuFileView", "View the &Coefficients", follows);
    a.viewLinearLength = item(fileMenu_, "mnuFileLinearDistanceTotal",
                              "View Linear Distance of Parabola Segments", follows);
    a.viewVolume = item(fileMenu_, "mnuFileViewVolume", "View &Volume Calculation", follows);
    fileMenu_->addSeparator();
    a.exit = item(fileMenu_, "mnuExit", "E&xit");
    bar->addMenu(fileMenu_);

    optionsMenu_ = menu(bar, "mnuOptions", "&Options");
    inputsMenu_ = menu(optionsMenu_, "mnuSelectInputs", "Select Inputs");
    a.diameterDepth = item(inputsMenu_, "mnuOptionsInputsDiameterDepth", "Diameter and Depth");
    a.diameterDepth->setCheckable(true);
    a.diameterDepth->setChecked(true);
    a.diameterFocalRatio = item(inputsMenu_, "mnuOptionsInputsDiamfoverD", "Diameter and f/D ");
    a.diameterFocalRatio->setCheckable(true);
    optionsMenu_->addMenu(inputsMenu_);
    optionsMenu_->addSeparator();
    colorsMenu_ = menu(optionsMenu_, "mnuSelectColors", "Select Colors");
    a.foregroundColor =
        item(colorsMenu_, "mnuOptionsGraphicsForegroundColor", "Select Foreground Color");
    a.backgroundColor =
        item(colorsMenu_, "mnuOptionsGraphicsBackgroundColor", "Select Background Color");
    optionsMenu_->addMenu(colorsMenu_);
    bar->addMenu(optionsMenu_);

    feedMenu_ = menu(bar, "mnuWifi", "&Wifi Calcuations");
    a.centredFeed = item(feedMenu_, "mnuWifiCalcDo", "Centred Feedhorn: Calculate Gain, f/D...");
    a.offsetFeed =
        item(feedMenu_, "mnuWifiNonSymmetricalCalcDo", "Offset Feedhorn: Calculate Gain, f/D...");
    bar->addMenu(feedMenu_);

    printMenu_ = menu(bar, "mnuPrint", "&Print");
    a.printGraphic = item(printMenu_, "PrintParabolaGraphic", "Print the Parabola Graphic");
    a.printLineDrawing =
        item(printMenu_, "mnuPrinttoPrinter", "Print Parabola Line Drawing", follows);
    printMenu_->menuAction()->setEnabled(follows);
    bar->addMenu(printMenu_);

    aboutMenu_ = menu(bar, "mnuAbout", "&About");
    a.about = item(aboutMenu_, "mnuAboutAbout", "&About this Program");
    aboutMenu_->addSeparator();
    a.webSites = item(aboutMenu_, "mnuFileWebsites", "Parabola and Solar Project Websites");
    bar->addMenu(aboutMenu_);

    toolsMenu_ = menu(bar, "mnuTools", "&Tools");
    a.buildTemplates = item(toolsMenu_, "mnuToolsBuildTemplates", "Build &Templates...", follows);
    a.performance = item(toolsMenu_, "mnuToolsPerformance", "Dish &Performance...", follows);
    a.offsetDish = item(toolsMenu_, "mnuToolsOffsetDish", "&Offset Dish\u2026");
    bar->addMenu(toolsMenu_);
}

void MainWindow::SetAccessibility() {
    diameterCaption_->setBuddy(diameterEdit_);
    depthCaption_->setBuddy(depthEdit_);
    segmentsCaption_->setBuddy(segmentsEdit_);
    // The captions label the result labels for screen readers.
    focalLengthCaption_->setBuddy(focalLengthValue_);
    linearLengthCaption_->setBuddy(linearLengthValue_);

    auto describe = [](QWidget* w, const QString& name, const QString& description) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    };
    describe(diameterEdit_, "Diameter", diameterEdit_->toolTip());
    describe(diameterSlider_, "Diameter slider", diameterEdit_->toolTip());
    describe(depthEdit_, "Depth", depthEdit_->toolTip());
    describe(depthSlider_, "Depth slider", depthEdit_->toolTip());
    describe(segmentsEdit_, "Segments", segmentsCaption_->toolTip());
    describe(segmentsSlider_, "Segments slider", segmentsCaption_->toolTip());
    describe(focalLengthValue_, "Focal Length", focalLengthValue_->toolTip());
    describe(linearLengthValue_, "Linear Diameter", linearLengthValue_->toolTip());
    describe(reportView_, "Report", QString());
    describe(drawing_, "Parabola Drawing", drawing_->toolTip());
    describe(raysPicture_, "Sun's Rays Picture", raysPicture_->toolTip());
    describe(inputsGroup_, "Enter the Parabola Dimensions", QString());
    describe(buttonsGroup_, "Frame2", QString());

    // Inputs in reading order, then the buttons, then the report.
    QWidget* order[] = {diameterEdit_,   diameterSlider_,  depthEdit_,  depthSlider_, segmentsEdit_,
                        segmentsSlider_, calculateButton_, saveButton_, exitButton_,  reportView_};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    diameterEdit_->setFocus(Qt::OtherFocusReason);
}

} // namespace quorvane
