// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one stand-in for the main window that flows, feed windows and office
// commands take: the box texts, the input mode, the shared state, a picture,
// and counts of what was asked of it. A fresh one holds no results; the
// second constructor holds those of a completed calculation.
#include <QImage>
#include <QPainter>
#include <QString>

#include "core/NumberText.h"
#include "core/Parabola.h"
#include "flows/AppState.h"
#include "flows/MainWindowAccess.h"

namespace quorvane::test {

class FakeMainWindow : public MainWindowAccess {
public:
    FakeMainWindow() = default;
    // The state after a completed calculation of diameter, depth and segments
    // typed as these texts (Diameter and Depth mode).
    FakeMainWindow(const QString& diameterText, const QString& depthText, int segments,
                   char decimalSeparator = '.')
        : diameter(diameterText), depth(depthText), points(QString::number(segments)),
          separator(decimalSeparator) {
        CalculateParabola(state.results, diameter.toDouble(), InputMode::DiameterDepth,
                          depth.toDouble(), segments, diameter.toStdString(), depth.toStdString(),
                          separator);
        state.resultsReady = true;
        state.calculatedTexts = {diameter.toStdString(), depth.toStdString(), points.toStdString()};
        state.calculatedSeparator = separator;
        focalLengthCaption =
            QString::fromStdString(FormatFixed00(state.results.model.focalLength, separator));
    }

    QWidget* Window() override { return window; }
    AppState& State() override { return state; }
    QString DiameterText() const override { return diameter; }
    QString DepthText() const override { return depth; }
    QString PointsText() const override { return points; }
    QString FocalLengthCaption() const override { return focalLengthCaption; }
    QString ReportText() const override { return report; }
    // As in the main window, the checked input mode is the shared state's.
    bool DiameterDepthChecked() const override {
        return state.inputMode == InputMode::DiameterDepth;
    }
    void SetInputTexts(const QString& d, const QString& e, const QString& p) override {
        diameter = d;
        depth = e;
        points = p;
        ++textChanges;
    }
    void Calculate() override { ++calculations; }
    QImage PersistentDrawing() const override { return drawing; }
    char DecimalSeparator() const override { return separator; }

    AppState state;
    QWidget* window = nullptr; // the owner of the windows opened over it
    QString diameter, depth, points = QStringLiteral("16"), focalLengthCaption, report;
    QImage drawing;
    char separator = '.';
    int calculations = 0; // Calculate() calls
    int textChanges = 0;  // SetInputTexts() calls
};

// A fresh window with a last save folder and a small drawing of distinct
// colours, so that a lossy or shifted copy would not compare equal.
inline FakeMainWindow WindowWithDrawing() {
    FakeMainWindow w;
    w.state.lastFolder = "/last/folder";
    w.drawing = QImage(203, 101, QImage::Format_RGB32);
    w.drawing.fill(QColor(255, 255, 255));
    QPainter p(&w.drawing);
    p.setPen(QColor(0, 0, 192));
    p.drawLine(0, 0, 202, 100);
    p.fillRect(10, 60, 7, 5, QColor(255, 0, 0));
    p.fillRect(150, 10, 3, 3, QColor(1, 2, 3));
    return w;
}

} // namespace quorvane::test
