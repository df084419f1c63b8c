// The controls and menus of frmInput: names, captions, tooltips, start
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

#include "ui/common/Layout.h"
#include "ui/common/Twips.h"
#include "ui/main/ColorNumbers.h"
#include "ui/main/ExplanatoryPictures.h"
#include "ui/main/ParabolaCanvas.h"
#include "ui/main/ResultLabel.h"
#include "ui/main/TextBoxFont.h"
#include "ui/main/frmInput.h"

namespace quorvane {

namespace {

// The window's outer size, and its client area below the menu bar: the
// outer size less a fixed dialog frame (3 pixels a side), the title bar
// (19 pixels) and the menu bar (20 pixels).
constexpr int kWindowWidthTwips = 11310;
constexpr int kWindowHeightTwips = 4935;
constexpr int kClientWidthTwips = kWindowWidthTwips - 2 * 3 * kTwipsPerPixel;
constexpr int kClientHeightTwips = kWindowHeightTwips - (2 * 3 + 19 + 20) * kTwipsPerPixel;
constexpr int kPicture1SizeTwips = 4140;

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

void frmInput::BuildControls() {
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

    // The input group.
    frame1_ = new QGroupBox(client_);
    frame1_->setObjectName("Frame1");
    frame1_->setGeometry(TwipsRect({30, 0, 2640, 2850}));

    label1Heading_ =
        NewLabel(frame1_, "Label1(0)", "Enter the Parabola Dimensions", {45, 180, 2550, 450});
    QFont heading = base;
    heading.setPointSizeF(9.75);
    heading.setBold(true);
    label1Heading_->setFont(heading);
    label1Heading_->setAlignment(Qt::AlignCenter);
    label1Heading_->setWordWrap(true);

    label1Hint_ =
        NewLabel(frame1_, "Label1(3)", "Both dimensions must use the same units (integers only).",
                 {45, 645, 2550, 600});
    label1Hint_->setAlignment(Qt::AlignCenter);
    label1Hint_->setWordWrap(true);
    {
        QPalette p = label1Hint_->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 192));
        label1Hint_->setPalette(p);
    }

    // One row per input: caption, box, slider.
    const int rowTop[] = {1290, 1590, 1890, 2190, 2490};
    const int captionLeft = 75, captionWidth = 1230;
    const int boxLeft = 1320, boxWidth = 600, sliderLeft = 1950, sliderWidth = 615, rowHeight = 285;

    label2_ =
        NewLabel(frame1_, "Label2", "Diameter", {captionLeft, rowTop[0], captionWidth, rowHeight});
    txtDiameter_ = NewTextBox(frame1_, "txtDiameter", {boxLeft, rowTop[0], boxWidth, rowHeight});
    txtDiameter_->setToolTip("Enter the Parabola Diameter");
    hscDiameter_ = NewSlider(frame1_, "hscDiameter", 1, 32766, 4,
                             {sliderLeft, rowTop[0] + 15, sliderWidth, rowHeight - 30});

    lblDepthfoverD_ = NewLabel(frame1_, "lblDepthfoverD",
                               "Depth: ", {captionLeft, rowTop[1], captionWidth, rowHeight});
    lblDepthfoverD_->setToolTip(kSunRaysTip);
    txtDepth_ = NewTextBox(frame1_, "txtDepth", {boxLeft, rowTop[1], boxWidth, rowHeight});
    txtDepth_->setToolTip("Enter the Parabola Depth");
    hscDepth_ = NewSlider(frame1_, "hscDepth", 1, 32766, 4,
                          {sliderLeft, rowTop[1] + 15, sliderWidth, rowHeight - 30});

    // The result rows have no slider: their captions take more room.
    const int resultLeft = 1485, resultWidth = sliderLeft + sliderWidth - resultLeft;
    label5_ = NewLabel(frame1_, "Label5", "Focal Length",
                       {captionLeft, rowTop[2], resultLeft - captionLeft, rowHeight});
    label5_->setEnabled(false);
    lblFocalLength_ =
        NewResultLabel(frame1_, "lblFocalLength", {resultLeft, rowTop[2], resultWidth, rowHeight});

    label8_ = NewLabel(frame1_, "Label8", "Linear Diameter",
                       {captionLeft, rowTop[3], resultLeft - captionLeft, rowHeight});
    label8_->setEnabled(false);
    lblLinDiam_ =
        NewResultLabel(frame1_, "lblLinDiam", {resultLeft, rowTop[3], resultWidth, rowHeight});

    label4_ =
        NewLabel(frame1_, "Label4", "Segments", {captionLeft, rowTop[4], captionWidth, rowHeight});
    label4_->setEnabled(false);
    label4_->setToolTip(kSegmentsTip);
    txtPoints_ = NewTextBox(frame1_, "txtPoints", {boxLeft, rowTop[4], boxWidth, rowHeight});
    txtPoints_->setAlignment(Qt::AlignCenter);
    txtPoints_->setText("16");
    hscSegments_ = NewSlider(frame1_, "hscSegments", 1, 1000, 8,
                             {sliderLeft, rowTop[4] + 15, sliderWidth, rowHeight - 30});

    // The button group.
    frame2_ = new QGroupBox("Frame2", client_);
    frame2_->setObjectName("Frame2");
    frame2_->setGeometry(TwipsRect({30, 2880, 2640, 1380}));
    btnCalculate_ = NewButton(frame2_, "btnCalculate", "&Calculate",
                              "Calculate using the Diameter, Depth and Segments above",
                              {120, 240, 2400, 330}, FocusedEnter::PressesThisButton);
    btnCalculate_->setDefault(true);
    btnSave_ = NewButton(frame2_, "btnSave", "&Save to Text File",
                         "Save the Calculated (x, y) coordinates to a text file",
                         {120, 600, 2400, 330}, FocusedEnter::PressesThisButton);
    btnSave_->setEnabled(false);
    btnExit_ = NewButton(frame2_, "btnExit", "E&xit", "Exit this program", {120, 960, 2400, 330},
                         FocusedEnter::PressesThisButton);

    // The drawing, and at the right the rays picture with the report in its place.
    picture1_ = new ParabolaCanvas(client_);
    picture1_->setObjectName("Picture1");
    picture1_->setGeometry(TwipsRect({2700, 60, kPicture1SizeTwips, kPicture1SizeTwips}));
    picture1_->setToolTip("Defining the Terms Used in this Program");

    const QRect rightColumn{6900, 60, 4260, kPicture1SizeTwips};
    picture2_ = new RaysPicture(client_);
    picture2_->setObjectName("Picture2");
    picture2_->setGeometry(TwipsRect(rightColumn));
    picture2_->setToolTip("How a Parabola Focuse the Sun's Rays");

    text1_ = new QPlainTextEdit(client_);
    text1_->setObjectName("Text1");
    text1_->setGeometry(TwipsRect(rightColumn));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setTabChangesFocus(true); // Tab leaves the report instead of typing into it
    text1_->setFont(ReportFont());
    {
        QPalette p = text1_->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        text1_->setPalette(p);
    }
    text1_->hide();
}

void frmInput::BuildMenus() {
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

    mnuFile_ = menu(bar, "mnuFile", "&File");
    item(mnuFile_, "mnuFileSaveTxtFile", "Save Data to Ascii Text (.txt) File", follows);
    item(mnuFile_, "mnuFileSaveStreamFile", "Save Data to ACAD STREAM (.stm) File", follows);
    item(mnuFile_, "mnuFileSaveTabularFile", "Save Data to ACAD TABULAR Data (.txt) File", follows);
    item(mnuFile_, "mnuFileSaveCorelDrawFile", "Save Data to CorelDraw (.plt) File", follows);
    item(mnuFile_, "mnuFileSaveDXFFile", "Save Data to DXF (.dxf) File", follows);
    item(mnuFile_, "mnuSaveDataToExcelTxtFile", "Save Data to Excel (.txt) File", follows);
    item(mnuFile_, "mnuFileSaveHPGL2File", "Save Data to HPGL2 (.hpg) File", follows);
    item(mnuFile_, "mnuFileSaveGraphicToBmp", "Save Form &Graphic to Bitmap (.bmp) File", follows);
    mnuFile_->addSeparator();
    item(mnuFile_, "mnuFileLoadInputValues", "Load Input Values from Text File");
    item(mnuFile_, "mnuFileSaveInputValues", "Save Input Values to Text (.txt) File", follows);
    mnuFile_->addSeparator();
    item(mnuFile_, "mnuFileSaveinExcel", "Open Data in Microsoft Excel", follows);
    mnuFile_->addSeparator();
    item(mnuFile_, "mnuFileView", "View the &Coefficients", follows);
    item(mnuFile_, "mnuFileLinearDistanceTotal", "View Linear Distance of Parabola Segments",
         follows);
    item(mnuFile_, "mnuFileViewVolume", "View &Volume Calculation", follows);
    mnuFile_->addSeparator();
    item(mnuFile_, "mnuExit", "E&xit");
    bar->addMenu(mnuFile_);

    mnuOptions_ = menu(bar, "mnuOptions", "&Options");
    mnuSelectInputs_ = menu(mnuOptions_, "mnuSelectInputs", "Select Inputs");
    QAction* diameterDepth =
        item(mnuSelectInputs_, "mnuOptionsInputsDiameterDepth", "Diameter and Depth");
    diameterDepth->setCheckable(true);
    diameterDepth->setChecked(true);
    QAction* diamFoverD = item(mnuSelectInputs_, "mnuOptionsInputsDiamfoverD", "Diameter and f/D ");
    diamFoverD->setCheckable(true);
    mnuOptions_->addMenu(mnuSelectInputs_);
    mnuOptions_->addSeparator();
    mnuSelectColors_ = menu(mnuOptions_, "mnuSelectColors", "Select Colors");
    item(mnuSelectColors_, "mnuOptionsGraphicsForegroundColor", "Select Foreground Color");
    item(mnuSelectColors_, "mnuOptionsGraphicsBackgroundColor", "Select Background Color");
    mnuOptions_->addMenu(mnuSelectColors_);
    bar->addMenu(mnuOptions_);

    mnuWifi_ = menu(bar, "mnuWifi", "&Wifi Calcuations");
    item(mnuWifi_, "mnuWifiCalcDo", "Centred Feedhorn: Calculate Gain, f/D...");
    item(mnuWifi_, "mnuWifiNonSymmetricalCalcDo", "Offset Feedhorn: Calculate Gain, f/D...");
    bar->addMenu(mnuWifi_);

    mnuPrint_ = menu(bar, "mnuPrint", "&Print");
    item(mnuPrint_, "PrintParabolaGraphic", "Print the Parabola Graphic");
    item(mnuPrint_, "mnuPrinttoPrinter", "Print Parabola Line Drawing", follows);
    mnuPrint_->menuAction()->setEnabled(follows);
    bar->addMenu(mnuPrint_);

    mnuAbout_ = menu(bar, "mnuAbout", "&About");
    item(mnuAbout_, "mnuAboutAbout", "&About this Program");
    mnuAbout_->addSeparator();
    item(mnuAbout_, "mnuFileWebsites", "Parabola and Solar Project Websites");
    bar->addMenu(mnuAbout_);
}

void frmInput::SetAccessibility() {
    label2_->setBuddy(txtDiameter_);
    lblDepthfoverD_->setBuddy(txtDepth_);
    label4_->setBuddy(txtPoints_);
    // The captions label the result labels for screen readers.
    label5_->setBuddy(lblFocalLength_);
    label8_->setBuddy(lblLinDiam_);

    auto describe = [](QWidget* w, const QString& name, const QString& description) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(description);
    };
    describe(txtDiameter_, "Diameter", txtDiameter_->toolTip());
    describe(hscDiameter_, "Diameter slider", txtDiameter_->toolTip());
    describe(txtDepth_, "Depth", txtDepth_->toolTip());
    describe(hscDepth_, "Depth slider", txtDepth_->toolTip());
    describe(txtPoints_, "Segments", label4_->toolTip());
    describe(hscSegments_, "Segments slider", label4_->toolTip());
    describe(lblFocalLength_, "Focal Length", lblFocalLength_->toolTip());
    describe(lblLinDiam_, "Linear Diameter", lblLinDiam_->toolTip());
    describe(text1_, "Report", QString());
    describe(picture1_, "Parabola Drawing", picture1_->toolTip());
    describe(picture2_, "Sun's Rays Picture", picture2_->toolTip());
    describe(frame1_, "Enter the Parabola Dimensions", QString());
    describe(frame2_, "Frame2", QString());
    for (QPushButton* b : {btnCalculate_, btnSave_, btnExit_})
        b->setAccessibleDescription(b->toolTip());

    // Inputs in reading order, then the buttons, then the report.
    QWidget* order[] = {txtDiameter_, hscDiameter_,  txtDepth_, hscDepth_, txtPoints_,
                        hscSegments_, btnCalculate_, btnSave_,  btnExit_,  text1_};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    txtDiameter_->setFocus(Qt::OtherFocusReason);
}

} // namespace quorvane
