// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/ColorNumbers.h"

namespace quorvane {

QColor SystemColor(int index, const QPalette& p) {
    using R = QPalette::ColorRole;
    auto active = [&](R role) { return p.color(QPalette::Active, role); };
    switch (index) {
    case 0:
        return active(R::Mid); // scroll bar
    case 1:
        return active(R::Dark); // desktop
    case 2:
        return active(R::Highlight); // active title bar
    case 3:
        return active(R::Mid); // inactive title bar
    case 4:
        return active(R::Window); // menu
    case 5:
        return active(R::Base); // window background
    case 6:
        return active(R::Shadow); // window frame
    case 7:
        return active(R::WindowText); // menu text
    case 8:
        return active(R::Text); // window text
    case 9:
        return active(R::HighlightedText); // title bar text
    case 10:                               // active border
    case 11:                               // inactive border
        return active(R::Window);
    case 12:
        return active(R::Dark); // application workspace
    case 13:
        return active(R::Highlight); // highlight
    case 14:
        return active(R::HighlightedText); // highlighted text
    case 15:
        return active(R::Button); // button face
    case 16:
        return active(R::Dark); // button shadow
    case 17:
        return p.color(QPalette::Disabled, R::Text); // grey text
    case 18:
        return active(R::ButtonText); // button text
    case 19:
        return p.color(QPalette::Inactive, R::WindowText); // inactive title text
    case 20:
        return active(R::Light); // button highlight
    case 21:
        return active(R::Shadow); // 3D dark shadow
    case 22:
        return active(R::Midlight); // 3D light
    case 23:
        return active(R::ToolTipText); // tooltip text
    case 24:
        return active(R::ToolTipBase); // tooltip background
    case 26:
        return active(R::Link); // hot-tracked item
    case 27:
        return active(R::Highlight); // gradient of the active title bar
    case 28:
        return active(R::Mid); // gradient of the inactive title bar
    case 29:
        return active(R::Highlight); // menu highlight
    case 30:
        return active(R::Window); // menu bar
    default:
        return QColor(Qt::black);
    }
}

QColor ColorFromNumber(std::int32_t number, const QPalette& palette) {
    auto bits = static_cast<std::uint32_t>(number);
    if (bits & 0x80000000u)
        return SystemColor(static_cast<int>(bits & 0xFFFFFFu), palette);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

std::int32_t NumberFromColor(const QColor& c) {
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace quorvane
