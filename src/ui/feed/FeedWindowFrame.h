// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the two feed windows share as windows: a fixed-size dialog with a
// title and close button only, and a sans serif of Arial's widths at 8.25
// points, so that every caption fits the place it was given.
#include <QDialog>
#include <QFont>
#include <QString>

#include "ui/common/Twips.h"

namespace quorvane {

inline QFont FeedWindowFont() {
    QFont f("Arial");
    f.setPointSizeF(8.25);
    return f;
}

inline void SetUpFeedWindow(QDialog& window, const QString& objectName, const QString& title,
                            int widthTwips, int heightTwips) {
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    window.setFont(FeedWindowFont());
    window.setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

} // namespace quorvane
