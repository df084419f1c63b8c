// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The feed windows' font: a sans serif of Arial's widths at 8.25 points, so
// that every caption fits the place it was given.
#include <QFont>

namespace quorvane {

inline QFont FeedWindowFont() {
    QFont f("Arial");
    f.setPointSizeF(8.25);
    return f;
}

} // namespace quorvane
