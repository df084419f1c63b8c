// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the flows and windows of the other subsystems may read from and ask
// of the main window. MainWindow implements it; the flows take it by
// reference so that they never depend on the window class itself.
#include <QImage>
#include <QString>

#include "flows/AppState.h"

class QWidget;

namespace quorvane {

class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;

    virtual QWidget* Window() = 0;
    virtual AppState& State() = 0;

    // The current texts of the boxes and labels other flows read.
    virtual QString DiameterText() const = 0;
    virtual QString DepthText() const = 0; // the f/D in that input mode
    virtual QString PointsText() const = 0;
    virtual QString FocalLengthCaption() const = 0; // the focal length as the label shows it
    virtual QString ReportText() const = 0;         // the report box
    virtual bool DiameterDepthChecked() const = 0;  // the Diameter and Depth input mode

    // Replaces the three box texts (loading input values), then the caller
    // may start the Calculate action.
    virtual void SetInputTexts(const QString& diameter, const QString& depth,
                               const QString& points) = 0;
    virtual void Calculate() = 0;

    // The persistent drawing of the main drawing area, without the pointer readout.
    virtual QImage PersistentDrawing() const = 0;

    // The decimal separator of the user's locale.
    virtual char DecimalSeparator() const = 0;
};

} // namespace quorvane
