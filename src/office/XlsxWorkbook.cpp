// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/XlsxWorkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <clocale>
#include <dlfcn.h>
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

// The spreadsheet library is opened when the first workbook is written, not
// at start: with the zip and crypto libraries it needs, linking it made
// every start bind a few thousand more symbols and map 2 MB more.
struct XlsxLibrary {
    decltype(&::workbook_new) workbookNew = nullptr;
    decltype(&::workbook_validate_sheet_name) validateSheetName = nullptr;
    decltype(&::lxw_workbook_free) workbookFree = nullptr;
    decltype(&::workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&::worksheet_set_column) setColumn = nullptr;
    decltype(&::worksheet_write_number) writeNumber = nullptr;
    decltype(&::workbook_close) workbookClose = nullptr;
    decltype(&::lxw_strerror) strerror = nullptr;
    std::string failure; // why it could not be opened; empty when it was
};

template <typename F> bool Bind(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

const XlsxLibrary& Xlsx() {
    static const XlsxLibrary library = [] {
        XlsxLibrary l;
        void* handle = dlopen(QUORVANE_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (handle && Bind(handle, "workbook_new", l.workbookNew) &&
            Bind(handle, "workbook_validate_sheet_name", l.validateSheetName) &&
            Bind(handle, "lxw_workbook_free", l.workbookFree) &&
            Bind(handle, "workbook_add_worksheet", l.addWorksheet) &&
            Bind(handle, "worksheet_set_column", l.setColumn) &&
            Bind(handle, "worksheet_write_number", l.writeNumber) &&
            Bind(handle, "workbook_close", l.workbookClose) &&
            Bind(handle, "lxw_strerror", l.strerror))
            return l;
        const char* why = dlerror();
        l.failure = std::string("The spreadsheet library " QUORVANE_XLSXWRITER_SONAME
                                " could not be loaded") +
                    (why ? std::string(": ") + why : std::string());
        return l;
    }();
    return library;
}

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

    const XlsxLibrary& x = Xlsx();
    if (!x.failure.empty())
        Refuse(x.failure);
    lxw_workbook* workbook = x.workbookNew(path.c_str());
    if (!workbook)
        FileAccessFailed();
    if (lxw_error e = x.validateSheetName(workbook, sheet.name.c_str()); e != LXW_NO_ERROR) {
        x.workbookFree(workbook);
        Refuse(x.strerror(e));
    }
    lxw_worksheet* worksheet = x.addWorksheet(workbook, sheet.name.c_str());
    if (!worksheet) {
        x.workbookFree(workbook);
        FileAccessFailed();
    }
    for (const auto& [column, width] : sheet.columnWidths) {
        const auto c = static_cast<lxw_col_t>(column - 1);
        x.setColumn(worksheet, c, c, width, nullptr);
    }
    lxw_error written = LXW_NO_ERROR;
    for (const auto& [cell, value] : sheet.cells) {
        written = x.writeNumber(worksheet, static_cast<lxw_row_t>(cell.first - 1),
                                static_cast<lxw_col_t>(cell.second - 1), value, nullptr);
        if (written != LXW_NO_ERROR)
            break;
    }
    lxw_error closed;
    {
        CNumericLocale numbers;
        closed = x.workbookClose(workbook); // frees the workbook
    }
    if (written != LXW_NO_ERROR)
        Refuse(x.strerror(written));
    if (closed != LXW_NO_ERROR)
        FileAccessFailed();
}

} // namespace quorvane
