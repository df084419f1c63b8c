// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Dish Performance window driven through its controls: the worked
// figures in its tables, recalculation while typing, refusals, the plot,
// the keyboard, and how the main window's Tools menu opens it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fake_main_window.h"
#include "platform/ScriptedPlatform.h"
#include "shortcut_clashes.h"
#include "typing.h"
#include "ui/main/MainWindow.h"
#include "ui/performance/EfficiencyPlot.h"
#include "ui/performance/PerformanceWindow.h"

using namespace quorvane;

// Failures print QString texts as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The text of the cell in `column` of the row whose first cell is `figure`.
QString Cell(const QWidget& w, const char* table, const QString& figure, int column = 1) {
    auto* t = w.findChild<QTableWidget*>(table);
    if (!t)
        return "<no table " + QString(table) + ">";
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->text() == figure)
            return t->item(r, column) ? t->item(r, column)->text() : QString();
    return "<no row " + figure + ">";
}

QString Message(const QWidget& w, const char* name) {
    return w.findChild<QLabel*>(name)->text();
}

using testing_ui::Type;

void Choose(QWidget& w, const char* option) {
    auto* o = w.findChild<QRadioButton*>(option);
    ASSERT_NE(o, nullptr) << option;
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2));
    ASSERT_TRUE(o->isChecked()) << option;
}

// Every cell and message of the window, for "no nan, no inf".
QStringList AllTexts(const QWidget& w) {
    QStringList out;
    for (auto* t : w.findChildren<QTableWidget*>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c))
                    out << t->item(r, c)->text();
    for (auto* l : w.findChildren<QLabel*>())
        out << l->text();
    return out;
}

// No "nan" or "inf", and no -300 dB: the floor that once hid an
// efficiency of none behind a finite number.
void ExpectNoNonNumbers(const QWidget& w) {
    for (const QString& text : AllTexts(w))
        EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive) ||
                     text.contains("inf", Qt::CaseInsensitive) || text.contains("-300.0") ||
                     text.contains("-300,0"))
            << text.toStdString();
}

class PerformanceWindowTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
};

// The worked figures of the dish antenna and solar literature, read from
// the window's tables. Dishes 1000 across, 125 deep (f/D 0.5) and 156.25
// deep (f/D 0.4), in mm.
TEST_F(PerformanceWindowTest, TablesShowTheWorkedFigures) {
    struct Row {
        const char* table;
        const char* figure;
        int column;
        const char* text;
    };
    struct Case {
        const char* name;
        const char* depth;
        std::vector<std::pair<const char*, const char*>> typed; // box, text
        const char* option;                                     // chosen first
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"f/D 0.5, n = 2",
         "125",
         {{"txtFeedExponent", "2"}},
         "optFeedExponent",
         {{"tblBudget", "Spillover efficiency", 1, "78.40"},
          {"tblBudget", "Taper efficiency", 1, "95.75"},
          {"tblBudget", "Aperture efficiency", 1, "75.07"},
          {"tblBudget", "Aperture efficiency", 2, "-1.25"},
          {"tblBudget", "Space attenuation", 2, "-1.94"},
          // cos^2(53.13 deg) = 0.36: -4.44 dB.
          {"tblBudget", "Feed taper at the rim", 2, "-4.44"},
          {"tblBudget", "Edge taper", 2, "-6.38"},
          {"tblBudget", "Total efficiency", 1, "75.07"},
          // (pi 1000 / 122.77)^2 is 28.16 dBi; less 1.25 dB.
          {"tblBudget", "Gain of an even, lossless aperture (dBi)", 2, "28.16"},
          {"tblBudget", "Gain (dBi)", 2, "26.92"},
          {"tblBudgetFigures", "Rim half-angle", 1, "53.13\u00b0"},
          // From the beam pattern; the rule of thumb beside it.
          {"tblBudgetFigures", "Half-power beamwidth", 1, "7.74\u00b0 (beam pattern)"},
          {"tblBudgetFigures", "  rule of thumb", 1, "8.59\u00b0 (70 \u03bb / D)"},
          {"tblBudgetFigures", "Feed", 1, "cos^n, n = 2.00"}}},
        {"f/D 0.4, the best feed; a 3.97 mm surface",
         "156.25",
         {{"txtSurfaceRms", "3.97"}},
         "optFeedBest",
         {{"tblBudget", "Space attenuation", 2, "-2.86"},
          {"tblBudget", "Surface loss (Ruze)", 2, "-0.72"},
          {"tblBudgetFigures", "Rim half-angle", 1, "64.01\u00b0"},
          {"tblBudgetFigures", "The feed this dish wants: n", 1, "2.11"},
          {"tblBudgetFigures", "  its aperture efficiency", 1, "82.74 %"},
          {"tblSolar", "Rim angle", 1, "64.01\u00b0"},
          {"tblSolar", "Focus to rim", 1, "556.25 mm"},
          {"tblSolar", "Sun's image at the vertex", 1, "3.72 mm"},
          {"tblSolar", "Sun's image from the rim", 1, "11.81 mm"}}},
        {"a 90 mm can at 2442 MHz",
         "125",
         {{"txtCanDiameter", "90"}},
         "optFeedBest",
         {{"tblHorn", "Usable can diameters", 1, "72.0 to 93.9 mm"},
          {"tblHorn", "TE11 cut-off", 1, "1952 MHz"},
          {"tblHorn", "Guide wavelength", 1, "204.3 mm"},
          {"tblHorn", "Probe from the closed end", 1, "51.1 mm"},
          {"tblHorn", "Can length at least", 1, "153.3 mm"}}},
        {"a 100 mm can warns of TM01",
         "125",
         {{"txtCanDiameter", "100"}},
         "optFeedBest",
         {{"tblHorn", "TM01 cut-off", 1, "2295 MHz"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeMainWindow main("1000", c.depth, 16);
        PerformanceWindow w(main);
        w.show();
        Choose(w, c.option);
        for (const auto& [box, text] : c.typed)
            Type(w, box, text);
        for (const Row& row : c.rows)
            EXPECT_EQ(Cell(w, row.table, row.figure, row.column), row.text)
                << row.table << " / " << row.figure;
        EXPECT_EQ(Message(w, "lblBudgetMessage"), "");
        EXPECT_EQ(Message(w, "lblHornMessage"), "");
        EXPECT_EQ(Message(w, "lblSolarMessage"), "");
        ExpectNoNonNumbers(w);
    }
    // The warning of the 100 mm can is a row of the horn's table.
    test::FakeMainWindow main("1000", "125", 16);
    PerformanceWindow w(main);
    Type(w, "txtCanDiameter", "100");
    EXPECT_TRUE(Cell(w, "tblHorn", "Warning").contains("TM01"))
        << Cell(w, "tblHorn", "Warning").toStdString();
}

// Each key typed works the figures out again; no button is needed.
TEST_F(PerformanceWindowTest, TypingRecalculatesEveryFigure) {
    test::FakeMainWindow main("1000", "125", 16);
    PerformanceWindow w(main);
    w.show();
    ASSERT_TRUE(w.Budget());
    EXPECT_EQ(w.Budget()->inputs.frequencyMhz, 2442);
    const QString gain2442 = Cell(w, "tblBudget", "Gain (dBi)", 2);

    auto* box = w.findChild<QLineEdit*>("txtFrequency");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    const double seen[] = {5, 58, 580, 5800};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(box, "5800"[i]);
        ASSERT_TRUE(w.Budget()) << i;
        EXPECT_EQ(w.Budget()->inputs.frequencyMhz, seen[i]);
    }
    EXPECT_EQ(Cell(w, "tblBudgetFigures", "Wavelength"), "51.69 mm");
    EXPECT_NE(Cell(w, "tblBudget", "Gain (dBi)", 2), gain2442);
    EXPECT_EQ(Cell(w, "tblHorn", "Usable can diameters"), "30.3 to 39.5 mm");

    // The dish by its f/D instead of its depth: the same dish.
    auto* dishBy = w.findChild<QComboBox*>("cboDishBy");
    dishBy->setCurrentIndex(1);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtDepth")->text(), "0.5");
    EXPECT_EQ(w.Budget()->inputs.focalLength, 500);
    dishBy->setCurrentIndex(0);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtDepth")->text(), "125");

    // Choices and the unit recalculate too: the main window's numbers taken
    // in centimetres (1000 cm across), lengths shown to a hundredth of a
    // millimetre.
    Choose(w, "optFeedExponent");
    EXPECT_EQ(Cell(w, "tblBudgetFigures", "Feed"), "cos^n, n = 2.00");
    w.findChild<QComboBox*>("cboUnit")->setCurrentIndex(1);
    EXPECT_EQ(Cell(w, "tblBudgetFigures", "Wavelength"), "5.169 cm");
    EXPECT_EQ(Cell(w, "tblSolar", "Focus to rim"), "625.000 cm");
    Choose(w, "optSurfaceSegments");
    EXPECT_EQ(w.Budget()->inputs.pieceCount, 16);
    Choose(w, "optSurfacePetals");
    w.findChild<QSpinBox*>("spnPetals")->setValue(24);
    EXPECT_EQ(w.Budget()->inputs.pieceCount, 24);
    EXPECT_TRUE(Cell(w, "tblBudgetFigures", "Surface RMS error").endsWith("(24 petals)"));
}

// A refused input: its message in its section, its box marked, the
// section's values empty, never "nan" or "inf"; a good value clears it.
TEST_F(PerformanceWindowTest, RefusalsShowAsMessages) {
    struct Case {
        const char* box;
        const char* text;
        const char* option; // chosen first, or nullptr
        const char* messageLabel;
        const char* message;
    };
    const Case cases[] = {
        {"txtFrequency", "24x", nullptr, "lblBudgetMessage",
         "Please enter a number for the frequency (MHz)."},
        {"txtFrequency", "0", nullptr, "lblHornMessage",
         "The frequency must be from 1 to 1000000 MHz."},
        {"txtFeedExponent", "-1", "optFeedExponent", "lblBudgetMessage",
         "The feed exponent n must be from 0 to 1000000."},
        {"txtTaperAngle", "90", "optFeedTaper", "lblBudgetMessage",
         "The angle of the feed's taper must be more than 0 and less than 90 degrees."},
        {"txtSurfaceRms", "-0.5", nullptr, "lblBudgetMessage",
         "The surface RMS error must be from 0 to the diameter (1000 mm)."},
        {"txtBlockage", "1000", nullptr, "lblBudgetMessage",
         "The blockage diameter must be from 0 to less than the dish's diameter (1000 mm)."},
        {"txtDefocus", "500", nullptr, "lblBudgetMessage",
         "The feed's offset from the focus must be smaller than the focal length (500 mm)."},
        {"txtCanDiameter", "0", nullptr, "lblHornMessage",
         "The can's diameter must be greater than 0."},
        {"txtFacetWidth", "-1", nullptr, "lblSolarMessage",
         "The facet width must be from 0 to the diameter."},
        // A tiny angle would make the feed's n infinite (and every figure
        // after it "-inf" or "nan"): refused with the reason.
        {"txtTaperAngle", "1e-9", "optFeedTaper", "lblBudgetMessage",
         "That taper at that angle needs a feed exponent n above 1000000: give a larger angle "
         "or a smaller taper."},
        {"txtCanDiameter", "1e308", nullptr, "lblHornMessage",
         "The can's diameter must be at most 10 wavelengths (1227.6 mm) at 2442 MHz."},
        // The dish's own boxes.
        {"txtDiameter", "0", nullptr, "lblBudgetMessage",
         "The diameter must be from 1 to 100000 mm."},
        {"txtDiameter", "1e308", nullptr, "lblSolarMessage",
         "The diameter must be from 1 to 100000 mm."},
        {"txtDepth", "x", nullptr, "lblBudgetMessage", "Please enter a number for the depth."},
        {"txtDepth", "0", nullptr, "lblSolarMessage",
         "The depth of a dish 1000 mm across must be from 0.625 to 6250 mm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + std::string(" = ") + c.text);
        test::FakeMainWindow main("1000", "125", 16);
        PerformanceWindow w(main);
        w.show();
        if (c.option)
            Choose(w, c.option);
        const QString good = w.findChild<QLineEdit*>(c.box)->text();
        Type(w, c.box, c.text);
        EXPECT_EQ(Message(w, c.messageLabel), c.message);
        auto* box = w.findChild<QLineEdit*>(c.box);
        EXPECT_TRUE(box->property("refused").toBool());
        EXPECT_EQ(box->toolTip(), c.message);
        if (std::string(c.messageLabel) == "lblBudgetMessage") {
            EXPECT_FALSE(w.Budget());
            EXPECT_EQ(Cell(w, "tblBudget", "Gain (dBi)", 2), "");
        }
        ExpectNoNonNumbers(w);

        Type(w, c.box, good);
        EXPECT_EQ(Message(w, c.messageLabel), "");
        EXPECT_FALSE(box->property("refused").toBool());
    }
}

// The edges of every input: the figures stay numbers, or a message says no.
TEST_F(PerformanceWindowTest, ExtremeInputsNeverShowNonNumbers) {
    const std::vector<std::pair<const char*, const char*>> typed = {
        {"txtFrequency", "1000000"},    {"txtFrequency", "1"},      {"txtFrequency", "1e400"},
        {"txtFeedExponent", "1000000"}, {"txtFeedExponent", "0"},   {"txtSurfaceRms", "999"},
        {"txtDefocus", "-499.99"},      {"txtBlockage", "999.999"}, {"txtCanDiameter", "1e-300"},
        {"txtFacetWidth", "1000"}};
    test::FakeMainWindow main("1000", "125", 16);
    PerformanceWindow w(main);
    w.show();
    Choose(w, "optFeedExponent");
    // The narrowest feed on this f/D 0.5 dish: 8 (n + 1) I^2 with the closed
    // form I = 1/(2M) + 1/(4M^2) - 1/(8M^4), M = n/2 + 1: -50.97 dB.
    Type(w, "txtFeedExponent", "1000000");
    EXPECT_EQ(Message(w, "lblBudgetMessage"), "");
    EXPECT_EQ(Cell(w, "tblBudget", "Aperture efficiency", 2), "-50.97");
    EXPECT_EQ(Cell(w, "tblBudget", "Spillover efficiency", 2), "0.00");
    ExpectNoNonNumbers(w);
    for (const auto& [box, text] : typed) {
        SCOPED_TRACE(box + std::string(" = ") + text);
        Type(w, box, text);
        ExpectNoNonNumbers(w);
    }
}

// The plot follows the dish and the feed; its description says what it
// shows; a dish too deep for the figures gets words instead of curves.
TEST_F(PerformanceWindowTest, PlotMarksTheFeedInUseAndTheBest) {
    test::FakeMainWindow main("1000", "156.25", 16);
    PerformanceWindow w(main);
    w.show();
    Choose(w, "optFeedExponent");
    Type(w, "txtFeedExponent", "4");
    const EfficiencyPlotData& data = w.Plot()->Data();
    ASSERT_FALSE(data.curve.empty());
    EXPECT_NEAR(data.fOverD, 0.4, 1e-12);
    ASSERT_TRUE(data.current);
    EXPECT_EQ(data.current->n, 4);
    EXPECT_GT(data.curve.back().n, 4); // the curve reaches past the feed in use
    EXPECT_EQ(w.Plot()->accessibleDescription(),
              "Aperture efficiency is highest, 82.74 %, at n = 2.11 (edge taper -10.41 dB). The "
              "feed in use, n = 4.00 (edge taper -17.20 dB), gives 75.69 %.");

    // Painted: the aperture curve's blue and the feed in use's red are there.
    auto count = [](const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    QImage image(640, 420, QImage::Format_RGB32);
    {
        QPainter p(&image);
        PaintEfficiencyPlot(p, image.rect(), data, '.');
    }
    EXPECT_GT(count(image, QColor(31, 78, 156)), 200);
    EXPECT_GT(count(image, QColor(200, 30, 30)), 50);

    // The best feed in use: one label, no line of its own.
    Choose(w, "optFeedBest");
    EXPECT_NEAR(w.Plot()->Data().current->n, w.Plot()->Data().best.n, 1e-12);
    {
        QPainter p(&image);
        PaintEfficiencyPlot(p, image.rect(), w.Plot()->Data(), '.');
    }
    EXPECT_EQ(count(image, QColor(200, 30, 30)), 0);

    // The plot against n: same data, other axis; a comma separator.
    w.findChild<QComboBox*>("cboPlotAxis")->setCurrentIndex(1);
    EXPECT_EQ(w.Plot()->Data().axis, PlotAxis::Exponent);
    EXPECT_TRUE(PlotSummary(w.Plot()->Data(), ',').contains("82,74 %"));

    const EfficiencyPlotData deep = PlotDataFor(0.25, std::nullopt, PlotAxis::EdgeTaper);
    EXPECT_TRUE(deep.curve.empty());
    EXPECT_EQ(PlotSummary(deep, '.'), "No plot: the efficiencies need an f/D above 0.25.");
}

// A dish deeper than f/D 0.25: the budget and the solar spot refuse it,
// the horn (which needs only the frequency) still works.
TEST_F(PerformanceWindowTest, DishTooDeepIsRefusedInItsSections) {
    test::FakeMainWindow main("1000", "300", 16);
    PerformanceWindow w(main);
    EXPECT_TRUE(Message(w, "lblBudgetMessage").startsWith("The f/D must be greater than 0.25"));
    EXPECT_TRUE(Message(w, "lblSolarMessage").startsWith("The f/D must be greater than 0.25"));
    EXPECT_EQ(Message(w, "lblHornMessage"), "");
    EXPECT_TRUE(w.Plot()->Data().curve.empty());
    ExpectNoNonNumbers(w);
}

// Every control has a name a screen reader says; Tab reaches every input;
// Enter in a box keeps the window open; Esc closes it.
TEST_F(PerformanceWindowTest, KeyboardAndScreenReader) {
    test::FakeMainWindow main("1000", "125", 16);
    QWidget owner;
    main.window = &owner;
    PerformanceWindow w(main);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.windowTitle(), "Dish Performance");

    QList<QWidget*> controls;
    for (auto* c : w.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractButton*>(c) ||
            qobject_cast<QComboBox*>(c) || qobject_cast<QSpinBox*>(c) ||
            qobject_cast<QTableWidget*>(c) || qobject_cast<EfficiencyPlot*>(c))
            if (c->focusPolicy() != Qt::NoFocus && !qobject_cast<QSpinBox*>(c->parentWidget()))
                controls << c;
    ASSERT_GT(controls.size(), 20);
    for (QWidget* c : controls)
        EXPECT_FALSE(c->accessibleName().isEmpty())
            << c->metaObject()->className() << " " << c->objectName().toStdString() << " in "
            << c->parentWidget()->metaObject()->className();

    // A figure's cell is read with its figure and unit; a refusal with its
    // reason, on the message and on the box it refuses.
    auto spoken = [&](const char* table, const QString& figure, int column) {
        auto* t = w.findChild<QTableWidget*>(table);
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == figure)
                return t->item(r, column)->data(Qt::AccessibleTextRole).toString();
        return QString();
    };
    EXPECT_EQ(spoken("tblBudgetFigures", "Wavelength", 1), "Wavelength: 122.77 mm");
    EXPECT_EQ(spoken("tblBudget", "Edge taper", 2),
              "Edge taper: " + Cell(w, "tblBudget", "Edge taper", 2) + " dB");
    Type(w, "txtBlockage", "-5");
    const QString why = Message(w, "lblBudgetMessage");
    ASSERT_FALSE(why.isEmpty());
    EXPECT_EQ(w.findChild<QLabel*>("lblBudgetMessage")->accessibleName(),
              "Antenna budget message: " + why);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtBlockage")->accessibleDescription(), why);
    EXPECT_EQ(spoken("tblBudget", "Edge taper", 2), QString());
    Type(w, "txtBlockage", "");
    EXPECT_EQ(w.findChild<QLabel*>("lblBudgetMessage")->accessibleName(), "Antenna budget message");

    // Tab from the frequency visits every enabled input once round.
    Choose(w, "optFeedTaper");
    Choose(w, "optSurfaceTyped");
    w.findChild<QLineEdit*>("txtFrequency")->setFocus();
    QSet<QString> visited;
    for (int i = 0; i < 40; ++i) {
        visited.insert(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* name :
         {"txtFrequency", "txtFeedTaper", "txtTaperAngle", "txtSurfaceRms", "txtBlockage",
          "txtDefocus", "cboUnit", "cboPlotAxis", "txtCanDiameter", "txtFacetWidth", "tblBudget",
          "plotEfficiency", "btnClose"})
        EXPECT_TRUE(visited.contains(name)) << name;

    auto* frequency = w.findChild<QLineEdit*>("txtFrequency");
    frequency->setFocus();
    QTest::keyClick(frequency, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(frequency, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(PerformanceWindowTest, FitsASmallScreenWithUniqueShortcuts) {
    // A 1366 x 768 screen, less a title bar and a frame: every section
    // scrolls into view, and Close never leaves it.
    test::FakeMainWindow main("1000", "156.25", 16);
    PerformanceWindow w(main);
    const QSize screen(1366 - 16, 768 - 48);
    EXPECT_LE(w.minimumSizeHint().width(), screen.width());
    EXPECT_LE(w.minimumSizeHint().height(), screen.height());
    w.resize(screen);
    w.show();
    QApplication::processEvents();
    EXPECT_LE(w.height(), screen.height());
    auto* close = w.findChild<QPushButton*>("btnClose");
    EXPECT_TRUE(w.rect().contains(QRect(close->mapTo(&w, QPoint(0, 0)), close->size())));
    auto* scroll = w.findChild<QScrollArea*>("scrPerformance");
    ASSERT_NE(scroll, nullptr);
    for (const char* name : {"tblBudget", "tblBudgetFigures", "plotEfficiency", "tblHorn",
                             "tblSolar", "txtCanDiameter", "txtFacetWidth"}) {
        SCOPED_TRACE(name);
        auto* widget = w.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr);
        scroll->ensureWidgetVisible(widget, 0, 0);
        QApplication::processEvents();
        const QRect inView(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inView))
            << inView.x() << "," << inView.y() << " " << inView.width() << "x" << inView.height();
    }

    // Nothing is cut short: the longest feed text, every cell, the can's
    // placeholder.
    Choose(w, "optFeedBest");
    w.findChild<QLineEdit*>("txtCanDiameter")->clear();
    QApplication::processEvents();
    for (auto* t : w.findChildren<QTableWidget*>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (auto* item = t->item(r, c)) {
                    EXPECT_GE(t->columnWidth(c),
                              t->fontMetrics().horizontalAdvance(item->text()) + 6)
                        << t->objectName().toStdString() << ": " << item->text().toStdString();
                }
    auto* can = w.findChild<QLineEdit*>("txtCanDiameter");
    EXPECT_GE(can->width(), can->fontMetrics().horizontalAdvance(can->placeholderText()) + 8);

    // Alt with a letter reaches one control only.
    const test::Mnemonics keys = test::MnemonicsOf(w);
    EXPECT_EQ(keys.clashes, std::vector<std::string>{});
    EXPECT_GT(keys.count, 10u);
}

// The Tools menu's item waits for a calculated dish, then opens the window
// over the main window with that dish; Esc closes it.
TEST_F(PerformanceWindowTest, KeepsItsChoicesAndConvertsLengthsToANewUnit) {
    test::FakeMainWindow main("1000", "125", 16);
    auto text = [](const QWidget& w, const char* box) {
        return w.findChild<QLineEdit*>(box)->text();
    };
    {
        PerformanceWindow w(main);
        w.show();
        Type(w, "txtBlockage", "100");
        Type(w, "txtCanDiameter", "80.5");
        Choose(w, "optFeedTaper");
        Type(w, "txtFeedTaper", "-12");
        w.findChild<QComboBox*>("cboUnit")->setCurrentText("cm");
        // Every typed length in the new unit; the taper in dB stays; the
        // main window's dish has no unit of its own: the window's unit is its
        // unit, now and the next time the window opens.
        const std::pair<const char*, const char*> shown[] = {{"txtDiameter", "1000"},
                                                             {"txtDepth", "125"},
                                                             {"txtBlockage", "10"},
                                                             {"txtCanDiameter", "8.05"},
                                                             {"txtFeedTaper", "-12"}};
        for (const auto& [box, value] : shown)
            EXPECT_EQ(text(w, box), value) << box;
        ASSERT_TRUE(w.Budget());
        EXPECT_EQ(w.Budget()->inputs.unit, LengthUnit::Centimetre);
        EXPECT_EQ(Cell(w, "tblBudgetFigures", "Wavelength"), "12.277 cm");
    }
    // Opened again: the choices are back, and the main window's dish is in
    // the unit the Tools windows share.
    PerformanceWindow w(main);
    EXPECT_EQ(w.findChild<QComboBox*>("cboUnit")->currentText(), "cm");
    EXPECT_EQ(text(w, "txtDiameter"), "1000");
    EXPECT_EQ(text(w, "txtDepth"), "125");
    EXPECT_EQ(text(w, "txtBlockage"), "10");
    EXPECT_EQ(text(w, "txtCanDiameter"), "8.05");
    EXPECT_TRUE(w.findChild<QRadioButton*>("optFeedTaper")->isChecked());
    EXPECT_EQ(text(w, "txtFeedTaper"), "-12");
    EXPECT_EQ(main.state.toolChoices.at("unit"), "cm");
    EXPECT_EQ(main.state.toolChoices.at("performance.blockage"), "100\tmm");
}

// The beam pattern's and the sun ray trace's inputs come back too; the
// trace's build follows what Build Templates last chose (a part the trace
// can model), until the page's own choice changes it.
TEST_F(PerformanceWindowTest, KeepsThePatternAndTraceInputsAndFollowsBuildTemplates) {
    test::FakeMainWindow main("1000", "125", 16);
    auto text = [](const QWidget& w, const char* box) {
        return w.findChild<QLineEdit*>(box)->text();
    };
    auto spin = [](const QWidget& w, const char* box) { return w.findChild<QSpinBox*>(box); };
    auto combo = [](const QWidget& w, const char* box) { return w.findChild<QComboBox*>(box); };
    {
        PerformanceWindow w(main);
        spin(w, "spnStruts")->setValue(4);
        Type(w, "txtStrutWidth", "12.5");
        Type(w, "txtMeshOpening", "6");
        Type(w, "txtMeshWire", "1");
        combo(w, "cboPatternView")->setCurrentIndex(1);
        combo(w, "cboTraceBuild")->setCurrentIndex(1);
        spin(w, "spnTraceRibs")->setValue(24);
        Type(w, "txtSlopeError", "3");
        Type(w, "txtReceiverDiameter", "150");
        combo(w, "cboSun")->setCurrentIndex(1);
        w.findChild<QComboBox*>("cboUnit")->setCurrentText("cm");
    }
    EXPECT_EQ(main.state.toolChoices.at("pattern.strut_width"), "12.5\tmm");
    EXPECT_EQ(main.state.toolChoices.at("trace.build"), "segments");
    {
        PerformanceWindow w(main);
        EXPECT_EQ(spin(w, "spnStruts")->value(), 4);
        EXPECT_EQ(text(w, "txtStrutWidth"), "1.25"); // in the shared unit
        EXPECT_EQ(text(w, "txtMeshOpening"), "0.6");
        EXPECT_EQ(combo(w, "cboPatternView")->currentIndex(), 1);
        EXPECT_EQ(combo(w, "cboTraceBuild")->currentIndex(), 1);
        EXPECT_EQ(spin(w, "spnTraceRibs")->value(), 24);
        EXPECT_EQ(text(w, "txtSlopeError"), "3");
        EXPECT_EQ(text(w, "txtReceiverDiameter"), "15");
        EXPECT_EQ(combo(w, "cboSun")->currentIndex(), 1);
    }

    struct Case {
        const char* part;
        const char* method;
        int buildIndex; // smooth, segments, chord petals, gores
        int count;
    };
    const Case cases[] = {
        {"petals", "chord", 2, 12}, {"petals", "gore", 3, 12}, {"rib", "gore", 1, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.method);
        main.state.toolChoices["templates.part"] = c.part;
        main.state.toolChoices["templates.method"] = c.method;
        main.state.toolChoices["templates.count"] = "12";
        {
            PerformanceWindow w(main);
            EXPECT_EQ(combo(w, "cboTraceBuild")->currentIndex(), c.buildIndex);
            EXPECT_EQ(spin(w, "spnTraceCount")->value(), c.count);
            combo(w, "cboTraceBuild")->setCurrentIndex(0); // the page's own choice
        }
        PerformanceWindow w(main);
        EXPECT_EQ(combo(w, "cboTraceBuild")->currentIndex(), 0);
    }
    // Cone petals are no build the trace models: the page keeps its own.
    main.state.toolChoices["templates.part"] = "petals";
    main.state.toolChoices["templates.method"] = "cone";
    PerformanceWindow w(main);
    EXPECT_EQ(combo(w, "cboTraceBuild")->currentIndex(), 0);
}

TEST(PerformanceInMainWindow, ToolsMenuOpensTheWindowAfterCalculate) {
    ScriptedPlatform platform;
    MainWindow window;
    window.show();

    const QList<QAction*> bar = window.menuBar()->actions();
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_EQ(bar.back()->text(), "&Tools");
    auto* item = window.findChild<QAction*>("mnuToolsPerformance");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Dish &Performance...");
    EXPECT_TRUE(bar.back()->menu()->actions().contains(item));
    EXPECT_FALSE(item->isEnabled());

    auto type = [&](const char* name, const char* text) {
        window.findChild<QLineEdit*>(name)->setText(text);
    };
    type("txtDiameter", "1000");
    type("txtDepth", "125");
    type("txtPoints", "16");
    window.Calculate();
    ASSERT_TRUE(window.State().resultsReady);
    EXPECT_TRUE(item->isEnabled());

    QString title, dish, aperture;
    bool closed = false;
    QTimer::singleShot(0, &window, [&] {
        auto* w = qobject_cast<PerformanceWindow*>(QApplication::activeModalWidget());
        if (!w)
            return;
        title = w->windowTitle();
        dish = w->findChild<QLabel*>("lblDish")->text();
        w->findChild<QRadioButton*>("optFeedExponent")->setChecked(true);
        aperture = Cell(*w, "tblBudget", "Aperture efficiency");
        QTest::keyClick(w, Qt::Key_Escape);
        closed = !w->isVisible();
    });
    item->trigger();
    EXPECT_EQ(title, "Dish Performance");
    EXPECT_EQ(dish, "The dish: diameter 1000 mm, focal length 500 mm, f/D 0.500");
    EXPECT_EQ(aperture, "75.07");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(platform.boxes.empty());
}

} // namespace
