#pragma once
// A stand-in for the main window: the box texts, the input mode and the
// shared values the feed windows read and write.
#include <QWidget>

#include "flows/MainWindowAccess.h"

namespace quorvane::test {

class FakeMainWindow : public MainWindowAccess {
public:
    FakeMainWindow() { state.lastFolder = "/tmp"; }

    QWidget* Window() override { return &window; }
    AppState& State() override { return state; }
    QString DiameterText() const override { return diameter; }
    QString DepthText() const override { return depth; }
    QString PointsText() const override { return "16"; }
    QString FocalLengthCaption() const override { return {}; }
    QString ReportText() const override { return {}; }
    bool DiameterDepthChecked() const override { return diameterDepthMode; }
    void SetInputTexts(const QString&, const QString&, const QString&) override {}
    void Calculate() override {}
    QImage PersistentDrawing() const override { return {}; }
    char DecimalSeparator() const override { return separator; }

    QWidget window;
    AppState state;
    QString diameter;
    QString depth;
    bool diameterDepthMode = true;
    char separator = '.';
};

} // namespace quorvane::test
