#pragma once
// The report box's font: "Courier New" 8.25 point, or the desktop's fixed
// font at that size where it is missing, so the point rows stay in columns.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace quorvane {

inline QFont ReportFont() {
    QFont f("Courier New");
    f.setPointSizeF(8.25);
    f.setStyleHint(QFont::TypeWriter);
    QFontInfo info(f);
    if (info.family() == "Courier New" || info.fixedPitch()) return f;
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(8.25);
    return fixed;
}

} // namespace quorvane
