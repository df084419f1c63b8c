// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sun ray trace page of the Dish Performance window, driven through its
// controls: the trace of the main window's dish appears without the window
// waiting for it, a refused input shows its message and marks its box, and
// Cancel stops a long trace.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "fake_main_window.h"
#include "platform/ScriptedPlatform.h"
#include "solartrace/SolarTrace.h"
#include "typing.h"
#include "ui/performance/PerformanceWindow.h"
#include "ui/performance/SolarTracePlot.h"
#include "ui/performance/SolarTraceSection.h"

using namespace quorvane;

namespace {

QString Cell(const QWidget& w, const QString& figure) {
    return testing_ui::FigureIn(w, "tblTraceFigures", figure);
}

using testing_ui::Type;

QString Message(const QWidget& w) {
    return w.findChild<QLabel*>("lblTraceMessage")->text();
}

class SolarTraceSectionTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    // 1000 mm across, 156.25 mm deep: f/D 0.4.
    test::FakeMainWindow main{"1000", "156.25", 16};
    PerformanceWindow w{main};

    void SetUp() override {
        w.show();
        w.findChild<QTabWidget*>("tabBudgetPages")->setCurrentIndex(2);
    }

    // Waits (processing events) until no trace runs and one has shown.
    bool Settled(int ms = 20000) {
        return QTest::qWaitFor([this] { return !w.Trace()->Tracing() && w.Trace()->Result(); }, ms);
    }
};

// The window opens at once; the trace of the dish follows, and the page
// shows its figures, flux map and curve.
TEST_F(SolarTraceSectionTest, TracesTheDishWithoutWaiting) {
    ASSERT_TRUE(Settled());
    const solartrace::TraceResult* r = w.Trace()->Result();
    EXPECT_EQ(r->rays, 200000);
    EXPECT_GT(r->intercept, 0.99); // a smooth dish onto its own spot
    EXPECT_EQ(Cell(w, "Intercept"), QString::number(100 * r->intercept, 'f', 1) + " %");
    EXPECT_EQ(w.Trace()->Plots()->Result(), r);
    EXPECT_EQ(w.findChild<QProgressBar*>("prgTrace")->value(), 1000);
    EXPECT_TRUE(Message(w).isEmpty());

    // 12 chord petals onto a 100 mm pot: another trace.
    w.findChild<QComboBox*>("cboTraceBuild")->setCurrentIndex(2);
    w.findChild<QSpinBox*>("spnTraceCount")->setValue(12);
    Type(w, "txtReceiverDiameter", "100");
    Type(w, "txtReceiverHeight", "80");
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.Trace()->Tracing(); }, 2000));
    ASSERT_TRUE(Settled());
    EXPECT_LT(w.Trace()->Result()->intercept, 0.9);
    EXPECT_EQ(Cell(w, "Receiver diameter"), "100.0 mm");
}

TEST_F(SolarTraceSectionTest, RefusalsShowTheirMessageAndMarkTheirBox) {
    ASSERT_TRUE(Settled());
    struct Case {
        const char* box;
        QString text;
        QString message;
    };
    const Case cases[] = {
        {"txtSlopeError", "200", "The slope error must be from 0 mrad to 100 mrad."},
        {"txtReceiverDiameter", "abc", "Please enter a number for the receiver diameter."},
        {"txtReflectivity", "1,5", "Please enter a number for the reflectivity."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Type(w, c.box, c.text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Message(w) == c.message; }, 3000))
            << Message(w).toStdString();
        EXPECT_TRUE(w.findChild<QLineEdit*>(c.box)->property("refused").toBool());
        EXPECT_FALSE(w.Trace()->Tracing());
        Type(w, c.box, "");
    }
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Message(w).isEmpty() && !w.Trace()->Tracing(); }, 20000));
    EXPECT_FALSE(w.findChild<QLineEdit*>("txtSlopeError")->property("refused").toBool());
}

TEST_F(SolarTraceSectionTest, CancelStopsALongTrace) {
    ASSERT_TRUE(Settled());
    w.findChild<QSpinBox*>("spnTraceRays")->setValue(20000000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.Trace()->Tracing(); }, 3000));
    auto* cancel = w.findChild<QPushButton*>("cmdCancelTrace");
    EXPECT_TRUE(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(w.Trace()->Tracing());
    EXPECT_EQ(Message(w), "The trace was cancelled.");
    EXPECT_FALSE(cancel->isEnabled());
    // The earlier result stays on show.
    EXPECT_EQ(w.Trace()->Result()->rays, 200000);
}

} // namespace

// The receiver's lengths follow the dish's unit: a 100 mm pot stays 100 mm
// when the dish is shown in inches (3.937 in), and the trace takes it so.
TEST_F(SolarTraceSectionTest, ReceiverLengthsConvertWithTheDishUnit) {
    ASSERT_TRUE(Settled());
    // The dish typed in millimetres, so that it stays the same dish in inches.
    Type(w, "txtDiameter", "1000");
    Type(w, "txtDepth", "156.25");
    Type(w, "txtReceiverDiameter", "100");
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.Trace()->Tracing(); }, 2000));
    ASSERT_TRUE(Settled());
    const solartrace::TraceResult before = *w.Trace()->Result();
    w.findChild<QComboBox*>("cboUnit")->setCurrentText("in");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtReceiverDiameter")->text(), "3.937");
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.Trace()->Tracing(); }, 2000));
    ASSERT_TRUE(Settled());
    EXPECT_DOUBLE_EQ(w.Trace()->Result()->intercept, before.intercept);
    EXPECT_EQ(Cell(w, "Receiver diameter"), "3.937 in");
}
