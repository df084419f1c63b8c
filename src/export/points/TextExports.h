// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two plain-text exports: the result report as the report box holds it,
// and the points as tab-separated columns for a spreadsheet.
#include <string>
#include <string_view>

#include "core/Parabola.h"

namespace quorvane {

// The report text (UTF-8) unchanged, then one CR LF. A line break without
// its CR (as a text box may hand it over) is written as CR LF.
void AppendTextFile(std::string& out, std::string_view reportText);

// GeneralNumberText(x) TAB GeneralNumberText(y) CR LF for every row.
void AppendExcelTextFile(std::string& out, const PointTable& table, char separator);

} // namespace quorvane
