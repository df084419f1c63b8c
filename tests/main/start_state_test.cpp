// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it opens: captions, menus, enabled states, start values.
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "main_window_fixture.h"
#include "ui/main/ColorNumbers.h"
#include "ui/main/TextBoxFont.h"

namespace quorvane::test {
namespace {

struct MenuRow {
    const char* name; // "-" for a separator
    const char* caption;
    bool enabled;
};

// Every menu in the order it shows, with its start state.
const std::vector<std::pair<const char*, std::vector<MenuRow>>> kMenus = {
    {"mnuFile",
     {{"mnuFileSaveTxtFile", "Save Data to Ascii Text (.txt) File", false},
      {"mnuFileSaveStreamFile", "Save Data to ACAD STREAM (.stm) File", false},
      {"mnuFileSaveTabularFile", "Save Data to ACAD TABULAR Data (.txt) File", false},
      {"mnuFileSaveCorelDrawFile", "Save Data to CorelDraw (.plt) File", false},
      {"mnuFileSaveDXFFile", "Save Data to DXF (.dxf) File", false},
      {"mnuSaveDataToExcelTxtFile", "Save Data to Excel (.txt) File", false},
      {"mnuFileSaveHPGL2File", "Save Data to HPGL2 (.hpg) File", false},
      {"mnuFileSaveGraphicToBmp", "Save Form &Graphic to Bitmap (.bmp) File", false},
      {"-", "", true},
      {"mnuFileLoadInputValues", "Load Input Values from Text File", true},
      {"mnuFileSaveInputValues", "Save Input Values to Text (.txt) File", false},
      {"-", "", true},
      {"mnuFileSaveinExcel", "Open Data in Microsoft Excel", false},
      {"-", "", true},
      {"mnuFileView", "View the &Coefficients", false},
      {"mnuFileLinearDistanceTotal", "View Linear Distance of Parabola Segments", false},
      {"mnuFileViewVolume", "View &Volume Calculation", false},
      {"-", "", true},
      {"mnuExit", "E&xit", true}}},
    {"mnuOptions",
     {{"mnuSelectInputs", "Select Inputs", true},
      {"-", "", true},
      {"mnuSelectColors", "Select Colors", true}}},
    {"mnuSelectInputs",
     {{"mnuOptionsInputsDiameterDepth", "Diameter and Depth", true},
      {"mnuOptionsInputsDiamfoverD", "Diameter and f/D ", true}}},
    {"mnuSelectColors",
     {{"mnuOptionsGraphicsForegroundColor", "Select Foreground Color", true},
      {"mnuOptionsGraphicsBackgroundColor", "Select Background Color", true}}},
    {"mnuWifi",
     {{"mnuWifiCalcDo", "Centred Feedhorn: Calculate Gain, f/D...", true},
      {"mnuWifiNonSymmetricalCalcDo", "Offset Feedhorn: Calculate Gain, f/D...", true}}},
    {"mnuPrint",
     {{"PrintParabolaGraphic", "Print the Parabola Graphic", true},
      {"mnuPrinttoPrinter", "Print Parabola Line Drawing", false}}},
    {"mnuAbout",
     {{"mnuAboutAbout", "&About this Program", true},
      {"-", "", true},
      {"mnuFileWebsites", "Parabola and Solar Project Websites", true}}},
    {"mnuTools",
     {{"mnuToolsBuildTemplates", "Build &Templates...", false},
      {"mnuToolsPerformance", "Dish &Performance...", false},
      {"mnuToolsOffsetDish", "&Offset Dish\u2026", true}}},
};

TEST_F(MainWindowTest, MenusShowTheirItemsCaptionsAndStartStates) {
    // The menu bar: captions with their mnemonics; Print waits for results.
    const std::vector<std::pair<const char*, bool>> bar = {
        {"&File", true},   {"&Options", true}, {"&Wifi Calcuations", true},
        {"&Print", false}, {"&About", true},   {"&Tools", true}};
    QList<QAction*> top = window->menuBar()->actions();
    ASSERT_EQ(top.size(), static_cast<qsizetype>(bar.size()));
    for (size_t i = 0; i < bar.size(); ++i) {
        EXPECT_EQ(top[i]->text(), bar[i].first);
        EXPECT_EQ(top[i]->isEnabled(), bar[i].second) << bar[i].first;
    }

    for (const auto& [menuName, rows] : kMenus) {
        SCOPED_TRACE(menuName);
        auto* menu = Find<QMenu>(menuName);
        ASSERT_NE(menu, nullptr);
        QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            if (std::string(rows[i].name) == "-") {
                EXPECT_TRUE(items[i]->isSeparator());
                continue;
            }
            EXPECT_EQ(items[i]->objectName(), rows[i].name);
            EXPECT_EQ(items[i]->text(), rows[i].caption);
            EXPECT_EQ(items[i]->isEnabled(), rows[i].enabled);
        }
    }
    EXPECT_TRUE(Item("mnuOptionsInputsDiameterDepth")->isChecked());
    EXPECT_TRUE(Item("mnuOptionsInputsDiamfoverD")->isCheckable());
    EXPECT_FALSE(Item("mnuOptionsInputsDiamfoverD")->isChecked());
}

TEST_F(MainWindowTest, ControlsStartWithTheirCaptionsTipsAndStates) {
    EXPECT_EQ(window->windowTitle(), "Quorvane 2.0");
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    struct LabelRow {
        const char* name;
        const char* caption;
        bool enabled;
        const char* tip;
    };
    const char* sunTip = "This is where the Sun's Rays will be Focused by your Solar Collector";
    const LabelRow labels[] = {
        {"Label1(0)", "Enter the Parabola Dimensions", true, ""},
        {"Label1(3)", "Both dimensions must use the same units (integers only).", true, ""},
        {"Label2", "Diameter", true, ""},
        {"lblDepthfoverD", "Depth: ", true, sunTip},
        {"Label5", "Focal Length", false, ""},
        {"lblFocalLength", "", true, sunTip},
        {"Label8", "Linear Diameter", false, ""},
        {"lblLinDiam", "", true, sunTip},
        {"Label4", "Segments", false,
         "The Number of Straight Line Segments you will use to build your Curved Parabolic "
         "Reflector"},
    };
    for (const auto& row : labels) {
        SCOPED_TRACE(row.name);
        QLabel* l = Label(row.name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), row.caption);
        EXPECT_EQ(l->isEnabled(), row.enabled);
        EXPECT_EQ(l->toolTip(), row.tip);
    }
    EXPECT_TRUE(Label("Label1(0)")->font().bold());
    EXPECT_EQ(Label("Label1(3)")->palette().color(QPalette::WindowText), QColor(0, 0, 192));

    EXPECT_EQ(Box("txtDiameter")->text(), "");
    EXPECT_EQ(Box("txtDiameter")->toolTip(), "Enter the Parabola Diameter");
    EXPECT_EQ(Box("txtDepth")->text(), "");
    EXPECT_EQ(Box("txtDepth")->toolTip(), "Enter the Parabola Depth");
    EXPECT_EQ(Box("txtPoints")->text(), "16");

    struct SliderRow {
        const char* name;
        int min, max, value;
    };
    for (const auto& s : {SliderRow{"hscDiameter", 1, 32766, 4}, SliderRow{"hscDepth", 1, 32766, 4},
                          SliderRow{"hscSegments", 1, 1000, 8}}) {
        SCOPED_TRACE(s.name);
        QScrollBar* bar = SliderNamed(s.name);
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->minimum(), s.min);
        EXPECT_EQ(bar->maximum(), s.max);
        EXPECT_EQ(bar->value(), s.value);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), 10);
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_TRUE(bar->isVisible());
    }

    struct ButtonRow {
        const char* name;
        const char* caption;
        bool enabled;
        const char* tip;
    };
    for (const auto& b : {ButtonRow{"btnCalculate", "&Calculate", true,
                                    "Calculate using the Diameter, Depth and Segments above"},
                          ButtonRow{"btnSave", "&Save to Text File", false,
                                    "Save the Calculated (x, y) coordinates to a text file"},
                          ButtonRow{"btnExit", "E&xit", true, "Exit this program"}}) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(Button(b.name)->text(), b.caption);
        EXPECT_EQ(Button(b.name)->isEnabled(), b.enabled);
        EXPECT_EQ(Button(b.name)->toolTip(), b.tip);
    }
    EXPECT_TRUE(Button("btnCalculate")->isDefault());
    EXPECT_EQ(Find<QGroupBox>("Frame1")->title(), "");
    EXPECT_EQ(Find<QGroupBox>("Frame2")->title(), "Frame2");

    EXPECT_EQ(Canvas()->toolTip(), "Defining the Terms Used in this Program");
    EXPECT_TRUE(Canvas()->ShowsDiagram());
    EXPECT_EQ(Canvas()->geometry().topLeft(), QPoint(180, 4)); // left 2700, top 60 twips
    QWidget* picture2 = Find<QWidget>("Picture2");
    EXPECT_TRUE(picture2->isVisible());
    EXPECT_EQ(picture2->toolTip(), "How a Parabola Focuse the Sun's Rays");
    auto* report = Find<QPlainTextEdit>("Text1");
    EXPECT_FALSE(report->isVisible());
    EXPECT_EQ(report->geometry(), picture2->geometry());
    EXPECT_TRUE(IsMonospace(report->font()));
    EXPECT_NEAR(report->font().pointSizeF(), 8.25, 0.01);

    const AppState& s = window->State();
    EXPECT_FALSE(s.resultsReady);
    EXPECT_FALSE(s.calculating);
    // The save folder starts in the user's home folder on this platform.
    EXPECT_EQ(QString::fromStdString(s.lastFolder), QDir::toNativeSeparators(QDir::homePath()));
    EXPECT_EQ(s.inputMode, InputMode::DiameterDepth);
    EXPECT_EQ(s.foregroundColor, 12582912);
    EXPECT_EQ(s.backgroundColor, static_cast<std::int32_t>(0x80000009u));
}

TEST_F(MainWindowTest, NothingIsCutByTheWindowsEdges) {
    const QRect client = Find<QWidget>("frmInputClient")->rect();
    // The groups' borders keep clear of the window's right and bottom edges.
    for (const char* name : {"Frame1", "Frame2"}) {
        SCOPED_TRACE(name);
        const QRect group = Find<QGroupBox>(name)->geometry();
        EXPECT_LT(group.bottom(), client.bottom() - 1);
        EXPECT_LT(group.right(), client.right() - 1);
        for (QWidget* child :
             Find<QGroupBox>(name)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(
                Find<QGroupBox>(name)->rect().adjusted(1, 1, -1, -1).contains(child->geometry()))
                << child->objectName().toStdString();
    }
    // The drawing is a little wider than tall, so that its picture prints
    // across a landscape page; it stays clear of the report at its right.
    const QRect drawing = Canvas()->geometry();
    EXPECT_GT(drawing.width(), drawing.height());
    EXPECT_LT(drawing.width(), drawing.height() * 21 / 20);
    EXPECT_LT(drawing.right(), Find<QWidget>("Picture2")->geometry().left());
}

TEST_F(MainWindowTest, ColourNumbersResolvePlainAndSystemColours) {
    QPalette standard = QApplication::style()->standardPalette();
    EXPECT_EQ(ColorFromNumber(12582912, standard), QColor(0, 0, 192));
    EXPECT_EQ(ColorFromNumber(16729088, standard), QColor(0, 68, 255));
    EXPECT_EQ(ColorFromNumber(0x0000FF, standard), QColor(255, 0, 0));
    // 9, the title-bar text, is white in a standard scheme.
    EXPECT_EQ(ColorFromNumber(static_cast<std::int32_t>(0x80000009u), standard), QColor(Qt::white));
    EXPECT_EQ(ColorFromNumber(static_cast<std::int32_t>(0x80000005u), standard),
              standard.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(NumberFromColor(QColor(0, 0, 192)), 12582912);
}

TEST_F(MainWindowTest, InputModeRelabelsTheSecondBoxAndLeavesTextsAlone) {
    Type("txtDepth", "0.45");
    Trigger("mnuOptionsInputsDiamfoverD");
    EXPECT_TRUE(Item("mnuOptionsInputsDiamfoverD")->isChecked());
    EXPECT_FALSE(Item("mnuOptionsInputsDiameterDepth")->isChecked());
    EXPECT_FALSE(window->DiameterDepthChecked());
    EXPECT_EQ(Label("lblDepthfoverD")->text(), "f/D");
    EXPECT_EQ(Box("txtDepth")->accessibleName(), "f/D");
    EXPECT_FALSE(SliderNamed("hscDepth")->isVisible());
    EXPECT_EQ(Box("txtDepth")->text(), "0.45");
    EXPECT_EQ(calculations->count(), 0);

    // Choosing the checked item again keeps it checked.
    Trigger("mnuOptionsInputsDiamfoverD");
    EXPECT_TRUE(Item("mnuOptionsInputsDiamfoverD")->isChecked());

    Trigger("mnuOptionsInputsDiameterDepth");
    EXPECT_TRUE(window->DiameterDepthChecked());
    EXPECT_FALSE(Item("mnuOptionsInputsDiamfoverD")->isChecked());
    EXPECT_EQ(Label("lblDepthfoverD")->text(), "Depth");
    EXPECT_TRUE(SliderNamed("hscDepth")->isVisible());
    EXPECT_EQ(Box("txtDepth")->text(), "0.45");
    EXPECT_EQ(window->State().inputMode, InputMode::DiameterDepth);
}

TEST_F(MainWindowTest, RightButtonPopsUpTheFileMenuWithItsCurrentStates) {
    QMenu* file = window->FileMenu();
    const char* places[] = {"Picture1",       "Picture2", "txtDiameter", "txtPoints", "Label5",
                            "lblFocalLength", "btnExit",  "Frame2",      "Label1(3)"};
    for (bool afterCalculation : {false, true}) {
        if (afterCalculation)
            CalculateWith("100", "10");
        for (const char* name : places) {
            SCOPED_TRACE(name);
            QWidget* w = Find<QWidget>(name);
            if (!w->isVisible())
                continue; // Picture2 gives way to the report
            RightClick(w, QPoint(5, 5));
            ASSERT_TRUE(file->isVisible());
            EXPECT_EQ(Item("mnuFileSaveDXFFile")->isEnabled(), afterCalculation);
            EXPECT_EQ(Item("mnuFileViewVolume")->isEnabled(), afterCalculation);
            EXPECT_EQ(Item("mnuToolsPerformance")->isEnabled(), afterCalculation);
            file->hide();
        }
    }
    TakeBoxes();
}

TEST_F(MainWindowTest, ExitAndTheCloseBoxWriteTheSettingsFile) {
    const QString settings = SettingsFile();
    CalculateWith("100", "10");
    QTest::mouseClick(Button("btnExit"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->State().results.model.fit, nullptr);
    EXPECT_TRUE(QFile::exists(settings));

    QFile::remove(settings);
    MainWindow second;
    second.show();
    second.close(); // as the frame's close box does
    EXPECT_TRUE(QFile::exists(settings));
}

} // namespace
} // namespace quorvane::test
