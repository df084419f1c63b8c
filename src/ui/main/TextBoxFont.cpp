// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/TextBoxFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

namespace quorvane {

bool IsMonospace(const QFont& font) {
    QFontMetricsF m(font);
    const qreal w = m.horizontalAdvance(QLatin1Char('W'));
    return w > 0 && m.horizontalAdvance(QLatin1Char('i')) == w &&
           m.horizontalAdvance(QLatin1Char('.')) == w;
}

QFont ReportFont() {
    QFont courier("Courier New");
    courier.setPointSizeF(8.25);
    courier.setStyleHint(QFont::TypeWriter);
    if (QFontInfo(courier).family() == QLatin1String("Courier New") || IsMonospace(courier))
        return courier;
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(8.25);
    if (IsMonospace(fixed))
        return fixed;
    for (const char* family :
         {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "monospace"}) {
        QFont f(QString::fromLatin1(family));
        f.setPointSizeF(8.25);
        if (IsMonospace(f))
            return f;
    }
    return fixed;
}

} // namespace quorvane
