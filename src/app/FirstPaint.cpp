// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quorvane {

CloseAfterFirstPaint::CloseAfterFirstPaint(QWidget& window) : QObject(&window), window_(window) {
    qApp->installEventFilter(this);
}

bool CloseAfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        painted_ = true;
        // The children are painted and the whole picture flushed to the
        // window system in this same pass; the close comes after it.
        QTimer::singleShot(0, &window_, [this] { window_.close(); });
    }
    return false;
}

} // namespace quorvane
