// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report box's font: "Courier New" 8.25 point, or a fixed-width font at
// that size where it is missing, so the point rows stay in columns.
#include <QFont>

namespace quorvane {

// Whether every character of the font has the same width (some fixed-width
// fonts do not say so of themselves).
bool IsMonospace(const QFont& font);
QFont ReportFont();

} // namespace quorvane
