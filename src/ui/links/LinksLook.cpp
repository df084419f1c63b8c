// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LinksLook.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace quorvane::links {

QColor WindowBackgroundColor(const QWidget& w) {
    return w.palette().color(QPalette::Base);
}

QColor CaptionTextColor(const QWidget& w) {
    return w.palette().color(QPalette::HighlightedText);
}

QFont DialogFont(double pointSize, bool bold, bool underline) {
    QFont f;
    // Narrow families first: the link columns are laid out for a narrow face.
    f.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                   "Nimbus Sans", "Helvetica", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

} // namespace quorvane::links
