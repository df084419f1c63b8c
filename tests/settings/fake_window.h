#pragma once
// A stand-in for the main window: three box texts, a state, a picture, and a
// count of Calculate presses.
#include <QImage>
#include <QPainter>

#include "flows/MainWindowAccess.h"

namespace quorvane::testing {

class FakeWindow : public MainWindowAccess {
public:
    QString diameter, depth, points = QStringLiteral("16");
    AppState state;
    QImage drawing;
    int calculations = 0;
    int textChanges = 0;

    FakeWindow() {
        state.lastFolder = "/last/folder";
        // A small picture with distinct colours, so a lossy or shifted copy
        // would not compare equal.
        drawing = QImage(203, 101, QImage::Format_RGB32);
        drawing.fill(QColor(255, 255, 255));
        QPainter p(&drawing);
        p.setPen(QColor(0, 0, 192));
        p.drawLine(0, 0, 202, 100);
        p.fillRect(10, 60, 7, 5, QColor(255, 0, 0));
        p.fillRect(150, 10, 3, 3, QColor(1, 2, 3));
    }

    QWidget* Window() override { return nullptr; }
    AppState& State() override { return state; }
    QString DiameterText() const override { return diameter; }
    QString DepthText() const override { return depth; }
    QString PointsText() const override { return points; }
    QString FocalLengthCaption() const override { return {}; }
    QString ReportText() const override { return {}; }
    bool DiameterDepthChecked() const override { return true; }
    void SetInputTexts(const QString& d, const QString& dp, const QString& p) override {
        diameter = d;
        depth = dp;
        points = p;
        ++textChanges;
    }
    void Calculate() override { ++calculations; }
    QImage PersistentDrawing() const override { return drawing; }
    char DecimalSeparator() const override { return '.'; }
};

} // namespace quorvane::testing
