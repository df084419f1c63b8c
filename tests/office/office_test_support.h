// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers of the office tests: a main window stand-in, bounded runs of
// outside programs, LibreOffice reading a workbook back, PDF pages as images.
#include <QImage>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "fake_main_window.h"

namespace quorvane::test {

struct ProcessResult {
    bool finished = false; // false: could not start, or killed at the time limit
    int exitCode = -1;
    QString output;
};
ProcessResult RunBounded(const QString& program, const QStringList& arguments, int timeoutMs);

// -env:UserInstallation=... for a LibreOffice profile private to this test
// process, so that tests running side by side do not collide.
QString PrivateOfficeProfileArgument();

// LibreOffice (headless) reads `workbook` and writes every sheet as CSV;
// the result maps sheet names to rows of fields.
using CsvRows = std::vector<QStringList>;
std::map<QString, CsvRows> ReadWorkbookAsCsv(const QString& workbook);

// LibreOffice converts `workbook` to a flat OpenDocument spreadsheet; the
// widths (in inches) of the first sheet's first `count` columns.
std::vector<double> ReadColumnWidths(const QString& workbook, int count);

// The first page of `pdf`, rasterised at `dpi` by pdftoppm.
QImage RenderFirstPage(const QString& pdf, int dpi);

} // namespace quorvane::test
