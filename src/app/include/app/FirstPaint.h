// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Closes a window once it has been painted for the first time and the
// picture has gone to the window system: the finish line of the start-up
// measurement, for the program's test build and for the minimal Qt program
// it is measured against.
#include <QObject>

class QWidget;

namespace quorvane {

class CloseAfterFirstPaint : public QObject {
public:
    // Watches every paint of the application from now on; owned by `window`.
    explicit CloseAfterFirstPaint(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool painted_ = false;
};

} // namespace quorvane
