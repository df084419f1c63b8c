// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file, the input values files and the bitmap save with the
// real main window and the real program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "flows/ConfigsFlows.h"
#include "platform/ScriptedPlatform.h"
#include "settings_test_support.h"
#include "ui/main/MainWindow.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

const QColor kReadoutBlue(0, 68, 255);

int CountColour(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// A main window whose settings file lives in a scratch folder, as beside a
// portable copy of the program.
class SettingsMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(settings / kPortableMarkerName, "");
        previousFolders = CurrentConfigsFolders();
        SetConfigsFoldersForTesting(ConfigsFolders{Q(settings.path()), Q(settings / "user")});
        Open();
    }
    void TearDown() override {
        EXPECT_TRUE(platform.unexpected.empty()) << platform.unexpected.front().toStdString();
        window.reset();
        SetConfigsFoldersForTesting(previousFolders);
    }
    ConfigsFolders previousFolders; // this run's, restored afterwards
    void Open() {
        window = std::make_unique<MainWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void Calculate(const QString& diameter, const QString& depth) {
        window->SetInputTexts(diameter, depth, "16");
        window->findChild<QPushButton*>("btnCalculate")->click();
    }
    void Trigger(const char* item) {
        QAction* a = window->findChild<QAction*>(item);
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
    }
    QString FocalLength() const { return window->findChild<QLabel*>("lblFocalLength")->text(); }

    ScratchFolder settings, files;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(SettingsMainWindow, ColoursSurviveARestart) {
    Calculate("100", "10");
    platform.colorAnswers = {255, 65280};
    Trigger("mnuOptionsGraphicsForegroundColor");
    Trigger("mnuOptionsGraphicsBackgroundColor");
    window->close();
    window.reset();
    EXPECT_EQ(ReadBytes(settings / "configs.txt"), " 255\r\n 65280\r\n");

    Open();
    EXPECT_EQ(window->State().foregroundColor, 255);
    EXPECT_EQ(window->State().backgroundColor, 65280);
    Calculate("100", "10");
    const QImage drawing = window->PersistentDrawing();
    EXPECT_EQ(drawing.pixelColor(3, 3), QColor(0, 255, 0));
    EXPECT_GT(CountColour(drawing, QColor(255, 0, 0)), 20); // curve and focal point
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(SettingsMainWindow, ABrokenSettingsFileShowsItsBoxAtStart) {
    window.reset();
    WriteBytes(settings / "configs.txt", "255");
    Open();
    EXPECT_EQ(window->State().foregroundColor, 255);
    EXPECT_EQ(window->State().backgroundColor, kDefaultBackgroundColor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.startsWith("Error in Sub LoadConfigs \r\n"));
}

TEST_F(SettingsMainWindow, InputsRoundTripThroughTheFileMenu) {
    Calculate(" 48 ", "12");
    platform.folderAnswers = {Q(files.path())};
    platform.inputAnswers = {QString("dish")};
    Trigger("mnuFileSaveInputValues");
    EXPECT_EQ(ReadBytes(files / "dish.txt"), ReadBytes(SettingsDataPath("inputs_48_12_16.txt")));

    window.reset();
    Open();
    platform.openFileAnswers = {Q(files / "dish.txt")};
    Trigger("mnuFileLoadInputValues");
    EXPECT_EQ(window->DiameterText(), "48");
    EXPECT_EQ(window->DepthText(), "12");
    EXPECT_EQ(window->PointsText(), "16");
    EXPECT_TRUE(window->State().resultsReady);
    EXPECT_EQ(FocalLength(), "12.00");

    // Loaded in the f/D mode, the depth value is read as the f/D.
    Trigger("mnuOptionsInputsDiamfoverD");
    platform.openFileAnswers = {Q(files / "dish.txt")};
    Trigger("mnuFileLoadInputValues");
    EXPECT_EQ(FocalLength(), "576.00");
    EXPECT_EQ(platform.boxes.size(), 1u); // only the save's confirmation
}

TEST_F(SettingsMainWindow, TheBitmapHoldsTheDrawingButNotTheReadout) {
    Calculate("100", "10");
    QWidget* canvas = window->findChild<QWidget*>("Picture1");
    ASSERT_NE(canvas, nullptr);
    // The pointer comes in over the drawing and moves to a point: the
    // readout is on the screen when the bitmap is saved.
    QTest::mouseMove(canvas, QPoint(20, 200));
    QTest::mouseMove(canvas, QPoint(145, 200));
    ASSERT_GT(CountColour(canvas->grab().toImage(), kReadoutBlue), 0) << "the readout is shown";

    platform.inputAnswers = {QString("graph")};
    platform.folderAnswers = {Q(files.path())};
    const std::string lastFolder = window->State().lastFolder;
    Trigger("mnuFileSaveGraphicToBmp");
    QImage saved;
    ASSERT_TRUE(saved.load(Q(files / "graph.bmp"), "BMP"));
    const QImage drawing = window->PersistentDrawing().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.size(), canvas->size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), drawing);
    EXPECT_EQ(CountColour(saved, kReadoutBlue), 0);
    EXPECT_EQ(window->State().lastFolder, lastFolder);
}

// The real program, copied with its marker into a folder of its own (a
// portable copy): it starts with the colours of the configs.txt beside it and
// writes them back when it closes.
TEST(SettingsProgram, ColoursComeFromTheFileBesideTheProgram) {
    ScratchFolder dir;
    const std::filesystem::path built(QUORVANE_APP_PATH);
    std::filesystem::copy_file(built, dir / "quorvane");
    std::filesystem::copy_file(built.parent_path() / kPortableMarkerName,
                               dir / kPortableMarkerName);
    WriteBytes(dir / "configs.txt", "255\r\n65280\r\n");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QUORVANE_GRAB_PNG", Q(dir / "shot.png"));
    env.insert("QUORVANE_GRAB_INPUTS", "100 10 16");
    program.setProcessEnvironment(env);
    program.start(Q(dir / "quorvane"), {});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    // The drawing area's place in the shot: "x y width height".
    const QStringList place = QString::fromStdString(ReadBytes(dir / "shot.png.txt")).split(' ');
    ASSERT_EQ(place.size(), 4);
    QImage shot;
    ASSERT_TRUE(shot.load(Q(dir / "shot.png")));
    const QPoint corner(place[0].toInt() + 3, place[1].toInt() + 3);
    EXPECT_EQ(shot.pixelColor(corner), QColor(0, 255, 0)) << "green background";
    // Rewritten at exit in the program's own form.
    EXPECT_EQ(ReadBytes(dir / "configs.txt"), " 255\r\n 65280\r\n");
}
