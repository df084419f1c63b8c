// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the sun ray trace page (not a test): solar_trace_screenshots FOLDER
// writes solar-trace-window-large.png (the 3.8 m dish of f 2.26 m, smooth,
// 2 mrad slope error, a 50 mm disc) and solar-trace-window-petals.png (a 1 m
// dish of f/D 0.4 of 12 chord petals, 3 mrad, a 200 mm pot 120 mm high).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "fake_main_window.h"
#include "ui/performance/PerformanceWindow.h"
#include "ui/performance/SolarTraceSection.h"

using namespace quorvane;

namespace {

void Shoot(const QString& diameter, const QString& depth, int build, int count,
           const QString& slope, const QString& receiver, const QString& height,
           const QString& file) {
    test::FakeMainWindow main(diameter, depth, 16);
    PerformanceWindow w(main);
    w.findChild<QTabWidget*>("tabBudgetPages")->setCurrentIndex(2);
    w.findChild<QComboBox*>("cboTraceBuild")->setCurrentIndex(build);
    w.findChild<QSpinBox*>("spnTraceCount")->setValue(count);
    w.findChild<QLineEdit*>("txtSlopeError")->setText(slope);
    w.findChild<QLineEdit*>("txtReceiverDiameter")->setText(receiver);
    w.findChild<QLineEdit*>("txtReceiverHeight")->setText(height);
    w.resize(1360, 764);
    w.show();
    QTest::qWait(400);
    if (!QTest::qWaitFor([&] { return !w.Trace()->Tracing() && w.Trace()->Result(); }, 30000))
        qWarning("the trace did not finish");
    QApplication::processEvents();
    w.grab().save(file);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : ".";
    Shoot("3800", "399.33628", 0, 16, "2", "50", "0", folder + "/solar-trace-window-large.png");
    Shoot("1000", "156.25", 2, 12, "3", "200", "120", folder + "/solar-trace-window-petals.png");
    return 0;
}
