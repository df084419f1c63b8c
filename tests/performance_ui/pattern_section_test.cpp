// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The beam pattern page of the Dish Performance window, driven through its
// controls: it follows the budget's inputs, adds struts and a mesh, refuses
// a text that is no number, switches to a polar plot, and saves its table
// and its picture.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "beampattern/BeamPattern.h"
#include "fake_main_window.h"
#include "platform/ScriptedPlatform.h"
#include "typing.h"
#include "ui/performance/PatternPlot.h"
#include "ui/performance/PatternSection.h"
#include "ui/performance/PerformanceWindow.h"

using namespace quorvane;

namespace {

QString Cell(const QWidget& w, const QString& figure) {
    return testing_ui::FigureIn(w, "tblPatternFigures", figure);
}

using testing_ui::Type;

class PatternSectionTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    // 600 mm across, 93.75 mm deep: f/D 0.4; a cos^2 feed at 10368 MHz in
    // a 120 mm housing.
    test::FakeMainWindow main{"600", "93.75", 16};
    PerformanceWindow w{main};

    void SetUp() override {
        w.show();
        Type(w, "txtFrequency", "10368");
        w.findChild<QRadioButton*>("optFeedExponent")->setChecked(true);
        Type(w, "txtFeedExponent", "2");
        Type(w, "txtBlockage", "120");
    }
};

TEST_F(PatternSectionTest, FollowsTheBudgetAndItsLosses) {
    const beampattern::PatternResult* r = w.Pattern()->Result();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(w.Budget());
    EXPECT_NEAR(r->directivityDbi, w.Budget()->gainDbi, 0.05);
    EXPECT_EQ(Cell(w, "Blockage loss (field-weighted)"), "-0.59 dB (evenly lit -0.35 dB)");
    EXPECT_EQ(Cell(w, "RMS error for a 1 dB surface loss"), "1.104 mm (\u03bb / 26.2)");
    const QString hpbw = Cell(w, "Half-power beamwidth");
    EXPECT_TRUE(hpbw.endsWith("\u00b0")) << hpbw.toStdString();
    EXPECT_EQ(w.Pattern()->Plot()->Data().angles.size(), r->angles.size());
    EXPECT_TRUE(w.Pattern()->Plot()->accessibleDescription().startsWith("Half-power beamwidth "));

    // Three struts and a mesh cost gain; a coarse mesh earns the warning.
    w.findChild<QSpinBox*>("spnStruts")->setValue(3);
    Type(w, "txtStrutWidth", "10");
    Type(w, "txtMeshWire", "1");
    Type(w, "txtMeshOpening", "6");
    r = w.Pattern()->Result();
    ASSERT_NE(r, nullptr);
    EXPECT_LT(r->struts.loss.db, 0);
    EXPECT_LT(r->mesh.db, 0);
    EXPECT_NEAR(r->gainDbi, r->directivityDbi + r->struts.loss.db + r->mesh.db, 1e-12);
    EXPECT_EQ(Cell(w, "Warning").left(22), "The mesh lets through ");

    // The budget refuses: the page empties; a text that is no number is refused.
    Type(w, "txtFrequency", "24x");
    EXPECT_EQ(w.Pattern()->Result(), nullptr);
    EXPECT_TRUE(w.Pattern()->Plot()->Data().angles.empty());
    Type(w, "txtFrequency", "10368");
    EXPECT_NE(w.Pattern()->Result(), nullptr);
    Type(w, "txtStrutWidth", "ten");
    EXPECT_EQ(w.findChild<QLabel*>("lblPatternMessage")->text(),
              "The struts' width must be a number.");
    EXPECT_EQ(w.Pattern()->Result(), nullptr);
    Type(w, "txtStrutWidth", "10");
    Type(w, "txtPatternTo", "200");
    EXPECT_EQ(w.findChild<QLabel*>("lblPatternMessage")->text(),
              "The pattern's last angle must be from 0 to 180 degrees.");
}

TEST_F(PatternSectionTest, PolarPlotAndSavedTable) {
    Type(w, "txtPatternTo", "10");
    w.findChild<QComboBox*>("cboPatternView")->setCurrentIndex(1);
    EXPECT_TRUE(w.Pattern()->Plot()->Data().polar);
    // Painted: the curve's blue and the half-power level's orange are there.
    QImage image(640, 480, QImage::Format_RGB32);
    {
        QPainter p(&image);
        PaintPatternPlot(p, image.rect(), w.Pattern()->Plot()->Data(), '.');
    }
    int blue = 0, orange = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            blue += image.pixelColor(x, y) == QColor(31, 78, 156);
            orange += image.pixelColor(x, y) == QColor(217, 110, 20);
        }
    EXPECT_GT(blue, 100);
    EXPECT_GT(orange, 100);

    // The CSV table through the save sequence: folder, name, confirmation.
    QTemporaryDir folder;
    platform.folderAnswers.push_back(folder.path());
    platform.inputAnswers.push_back(QString("beam"));
    w.findChild<QComboBox*>("cboPatternFile")->setCurrentIndex(2);
    w.findChild<QPushButton*>("btnSavePattern")->click();
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].defaultText, "Beam pattern 600 mm at 10368 MHz.csv");
    std::ifstream file(QDir(folder.path()).filePath("beam.csv").toStdString());
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string line;
    std::getline(bytes, line);
    EXPECT_EQ(line, "angle_deg,relative_db");
    std::getline(bytes, line);
    EXPECT_EQ(line, "0,0");
    EXPECT_TRUE(platform.unexpected.empty());
}

// The plot saved as PNG: the name box offers the dish, the picture is the
// plot painted at 1100 x 720 pixels with 15-pixel text, byte for byte.
TEST_F(PatternSectionTest, SavedPicture) {
    QTemporaryDir folder;
    platform.folderAnswers.push_back(folder.path());
    platform.inputAnswers.push_back(QString("beam"));
    w.findChild<QComboBox*>("cboPatternFile")->setCurrentIndex(0);
    w.findChild<QPushButton*>("btnSavePattern")->click();
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].defaultText, "Beam pattern 600 mm at 10368 MHz.png");
    std::ifstream file(QDir(folder.path()).filePath("beam.png").toStdString(), std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(file), {}};

    QImage image(1100, 720, QImage::Format_RGB32);
    {
        QPainter p(&image);
        QFont font = p.font();
        font.setPixelSize(15);
        p.setFont(font);
        PaintPatternPlot(p, image.rect(), w.Pattern()->Plot()->Data(), '.');
    }
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    EXPECT_EQ(saved, expected.toStdString());
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(saved)).size(), QSize(1100, 720));
    EXPECT_TRUE(platform.unexpected.empty());
}

} // namespace

// The strut and mesh lengths follow the dish's unit: 10 mm struts stay
// 10 mm (0.3937 in) when the dish is shown in inches, and so does their loss.
TEST_F(PatternSectionTest, StrutAndMeshLengthsConvertWithTheDishUnit) {
    // The dish typed in millimetres, so that it stays the same dish in inches.
    Type(w, "txtDiameter", "600");
    Type(w, "txtDepth", "93.75");
    w.findChild<QSpinBox*>("spnStruts")->setValue(3);
    Type(w, "txtStrutWidth", "10");
    const beampattern::PatternResult* r = w.Pattern()->Result();
    ASSERT_NE(r, nullptr);
    const double strutLossDb = r->struts.loss.db;
    w.findChild<QComboBox*>("cboUnit")->setCurrentText("in");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtStrutWidth")->text(), "0.3937");
    r = w.Pattern()->Result();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->struts.loss.db, strutLossDb, 1e-9);
}
