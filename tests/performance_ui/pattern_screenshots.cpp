// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the Dish Performance window on its beam pattern page and the
// pattern plot (linear and polar) into PNG files, for looking at them:
// pattern_screenshots OUTPUT_FOLDER [--stay] (--stay keeps the window open
// for a screen grab of the real desktop).
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "fake_main_window.h"
#include "ui/performance/PatternPlot.h"
#include "ui/performance/PatternSection.h"
#include "ui/performance/PerformanceWindow.h"

using namespace quorvane;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : ".";
    const bool stay = argc > 2 && QString(argv[2]) == "--stay";
    // A 600 mm dish of f/D 0.4 at 10368 MHz, a cos^2 feed in a 120 mm
    // housing on three 10 mm struts.
    test::FakeMainWindow main("600", "93.75", 16);
    PerformanceWindow w(main);
    w.findChild<QLineEdit*>("txtFrequency")->setText("10368");
    w.findChild<QRadioButton*>("optFeedExponent")->setChecked(true);
    w.findChild<QLineEdit*>("txtFeedExponent")->setText("2");
    w.findChild<QLineEdit*>("txtBlockage")->setText("120");
    w.findChild<QSpinBox*>("spnStruts")->setValue(3);
    w.findChild<QLineEdit*>("txtStrutWidth")->setText("10");
    w.findChild<QTabWidget*>("tabBudgetPages")->setCurrentIndex(1);
    w.resize(1360, 764);
    w.show();
    app.processEvents();
    w.grab().save(folder + "/pattern-window.png");
    QImage plot(900, 560, QImage::Format_RGB32);
    for (int polar = 0; polar < 2; ++polar) {
        w.findChild<QComboBox*>("cboPatternView")->setCurrentIndex(polar);
        {
            QPainter p(&plot);
            p.setFont(w.font());
            PaintPatternPlot(p, plot.rect(), w.Pattern()->Plot()->Data(), '.');
        }
        plot.save(folder + (polar ? "/pattern-polar.png" : "/pattern-linear.png"));
    }
    w.findChild<QComboBox*>("cboPatternView")->setCurrentIndex(0);
    return stay ? app.exec() : 0;
}
