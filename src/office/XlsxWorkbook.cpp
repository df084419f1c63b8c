// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/XlsxWorkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <clocale>
#include <locale.h>

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "office/OfficeErrors.h"

namespace quorvane {

namespace {

std::size_t Utf8Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

[[noreturn]] void Refuse(const std::string& why) {
    throw RuntimeError(office_errors::kApplicationDefined, why);
}

[[noreturn]] void FileAccessFailed() {
    throw RuntimeError(errors::kPathFileAccess, errors::kPathFileAccessText);
}

// The writer formats numbers with the C library, which follows LC_NUMERIC;
// the file needs a full stop whatever the user's locale says.
class CNumericLocale {
public:
    CNumericLocale() {
        locale_t base = duplocale(uselocale(nullptr));
        if (!base)
            return;
        c_ = newlocale(LC_NUMERIC_MASK, "C", base); // takes over `base` on success
        if (!c_) {
            freelocale(base);
            return;
        }
        previous_ = uselocale(c_);
    }
    ~CNumericLocale() {
        if (!c_)
            return;
        uselocale(previous_);
        freelocale(c_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t c_ = nullptr;
    locale_t previous_ = nullptr;
};

} // namespace

std::optional<std::string> SheetNameProblem(std::string_view name) {
    if (name.empty())
        return "A sheet name may not be empty";
    if (Utf8Length(name) > static_cast<std::size_t>(kSheetNameMaxLength))
        return "The sheet name is longer than 31 characters";
    if (name.find_first_of(":\\/?*[]") != std::string_view::npos)
        return "The sheet name contains one of the characters : \\ / ? * [ ]";
    if (name.front() == '\'' || name.back() == '\'')
        return "A sheet name may not begin or end with an apostrophe";
    return std::nullopt;
}

double FittedColumnWidth(const WorkbookSheet& sheet, int column) {
    std::size_t longest = 0;
    for (const auto& [cell, value] : sheet.cells)
        if (cell.second == column)
            longest = std::max(
                longest, GeneralNumberText(value, '.').size()); // any separator: one character
    // One character of room beside the digits, as a fitted column shows it.
    return longest == 0 ? kDefaultColumnWidth : static_cast<double>(longest) + 1.0;
}

void WriteXlsxWorkbook(const WorkbookSheet& sheet, const std::string& path) {
    if (auto problem = SheetNameProblem(sheet.name))
        Refuse(*problem);

    lxw_workbook* workbook = workbook_new(path.c_str());
    if (!workbook)
        FileAccessFailed();
    if (lxw_error e = workbook_validate_sheet_name(workbook, sheet.name.c_str());
        e != LXW_NO_ERROR) {
        lxw_workbook_free(workbook);
        Refuse(lxw_strerror(e));
    }
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (!worksheet) {
        lxw_workbook_free(workbook);
        FileAccessFailed();
    }
    for (const auto& [column, width] : sheet.columnWidths) {
        const auto c = static_cast<lxw_col_t>(column - 1);
        worksheet_set_column(worksheet, c, c, width, nullptr);
    }
    lxw_error written = LXW_NO_ERROR;
    for (const auto& [cell, value] : sheet.cells) {
        written = worksheet_write_number(worksheet, static_cast<lxw_row_t>(cell.first - 1),
                                         static_cast<lxw_col_t>(cell.second - 1), value, nullptr);
        if (written != LXW_NO_ERROR)
            break;
    }
    lxw_error closed;
    {
        CNumericLocale numbers;
        closed = workbook_close(workbook); // frees the workbook
    }
    if (written != LXW_NO_ERROR)
        Refuse(lxw_strerror(written));
    if (closed != LXW_NO_ERROR)
        FileAccessFailed();
}

} // namespace quorvane
