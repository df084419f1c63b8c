// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A one-sheet workbook held in memory while the spreadsheet transfer fills
// it, and its writing as an .xlsx file. Plain C++: no Qt.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvane {

inline constexpr int kSheetNameMaxLength = 31;
inline constexpr int kSheetMaxRows = 1048576;
inline constexpr int kSheetMaxColumns = 16384;
// The width of a column nobody has fitted, in character units.
inline constexpr double kDefaultColumnWidth = 8.43;

struct WorkbookSheet {
    std::string name = "Sheet1";                 // UTF-8
    std::map<std::pair<int, int>, double> cells; // (row, column) from 1
    std::map<int, double> columnWidths;          // column from 1 -> width in characters
};

// Why a spreadsheet would refuse `name` (UTF-8) for a sheet, or nullopt when
// it is acceptable: empty, longer than 31 characters, one of : \ / ? * [ ],
// or an apostrophe at either end.
std::optional<std::string> SheetNameProblem(std::string_view name);

// The width, in character units, that shows every number of `column` in the
// General format; the default width when the column is empty.
double FittedColumnWidth(const WorkbookSheet& sheet, int column);

// Writes `sheet` as the only (and active) sheet of a new .xlsx file at
// `path` (UTF-8), replacing it. Throws RuntimeError on failure.
void WriteXlsxWorkbook(const WorkbookSheet& sheet, const std::string& path);

} // namespace quorvane
