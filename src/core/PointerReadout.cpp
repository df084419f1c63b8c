// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/PointerReadout.h"

#include <cmath>

#include "core/NumberText.h"

namespace quorvane {

ReadoutPoint NearestRow(const PointTable& table, double pointerX) {
    float best = 1000000.0f;
    ReadoutPoint chosen;
    for (const Point& row : table) {
        float distance = static_cast<float>(std::fabs(row.x - pointerX));
        if (!(best > distance))
            break;
        best = distance;
        chosen = {static_cast<float>(row.x), static_cast<float>(row.y)};
    }
    return chosen;
}

std::string ReadoutText(const ReadoutPoint& p, char separator) {
    return "X: " + FormatFixed00(p.x, separator) + "  Y: " + FormatFixed00(p.y, separator);
}

} // namespace quorvane
