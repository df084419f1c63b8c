// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the Dish Performance window and its plot into PNG files, for
// looking at them: performance_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include "fake_main_window.h"
#include "ui/performance/EfficiencyPlot.h"
#include "ui/performance/PerformanceWindow.h"

using namespace quorvane;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : ".";
    // A 1 m dish of f/D 0.4 in 16 segments, with a feed of n = 4.
    test::FakeMainWindow main("1000", "156.25", 16);
    PerformanceWindow w(main);
    w.findChild<QRadioButton*>("optFeedExponent")->setChecked(true);
    w.findChild<QLineEdit*>("txtFeedExponent")->setText("4");
    w.findChild<QRadioButton*>("optSurfaceSegments")->setChecked(true);
    w.findChild<QLineEdit*>("txtBlockage")->setText("90");
    w.findChild<QLineEdit*>("txtCanDiameter")->setText("90");
    w.findChild<QLineEdit*>("txtFacetWidth")->setText("50");
    w.show();
    app.processEvents();
    w.grab().save(folder + "/performance-window.png");
    QImage plot(720, 460, QImage::Format_RGB32);
    {
        QPainter p(&plot);
        p.setFont(w.font());
        PaintEfficiencyPlot(p, plot.rect(), w.Plot()->Data(), '.');
    }
    plot.save(folder + "/performance-plot.png");
    w.findChild<QComboBox*>("cboPlotAxis")->setCurrentIndex(1);
    app.processEvents();
    w.Plot()->grab().save(folder + "/performance-plot-n.png");
    w.findChild<QLineEdit*>("txtFrequency")->setText("24x");
    app.processEvents();
    w.grab().save(folder + "/performance-refused.png");
    return 0;
}
