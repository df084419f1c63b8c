// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/SpreadsheetTransfer.h"

#include <exception>
#include <memory>

#include "core/InputRules.h"
#include "core/RuntimeError.h"
#include "flows/MainWindowAccess.h"
#include "office/OfficeErrors.h"
#include "office/OfficeServices.h"
#include "office/XlsxWorkbook.h"
#include "platform/Platform.h"

namespace quorvane {

namespace {

constexpr int kPauseMs = 100;

void Pause() {
    Spreadsheet().Sleep(kPauseMs);
    ThePlatform().ProcessEvents();
}

void Report(const RuntimeError& e) {
    ReportError(e.Number(), QString::fromStdString(e.Description()));
}

void ReportOther(const std::exception& e) {
    ReportError(office_errors::kAutomationError,
                QString::fromLatin1(office_errors::kAutomationErrorText) + ": " +
                    QString::fromLocal8Bit(e.what()));
}

} // namespace

QString SheetNameFor(const QString& diameterText, const QString& depthText) {
    const QString name =
        QStringLiteral("Parabola Diameter ") + diameterText + QStringLiteral(" Depth ") + depthText;
    // Cut by characters, never inside one: a character beyond the 16-bit
    // range is two UTF-16 units.
    qsizetype units = 0;
    for (int characters = 0; units < name.size() && characters < kSheetNameMaxLength; ++characters)
        units += name.at(units).isHighSurrogate() && units + 1 < name.size() ? 2 : 1;
    return name.left(units);
}

bool ExcelInstalled() {
    try {
        std::unique_ptr<SpreadsheetApplication> test =
            Spreadsheet().CreateObject(QStringLiteral("Excel.Application"));
        Pause();
        test->Quit();
        Pause();
        test->Release();
        return true;
    } catch (const RuntimeError& e) {
        if (e.Number() != errors::kCannotCreateObject)
            Report(e);
        return false;
    } catch (const std::exception& e) {
        ReportOther(e);
        return false;
    }
}

void LoadDataIntoExcel(MainWindowAccess& window) {
    if (!ExcelInstalled()) {
        ThePlatform().MessageBox(QString::fromLatin1(kExcelNotInstalledText),
                                 QString::fromLatin1(kExcelNotInstalledTitle), BoxIcon::None,
                                 BoxButtons::Ok);
        return;
    }

    // The transfer lets events through between rows; a copy keeps a new
    // calculation started meanwhile out of this workbook.
    // The sheet is named after the texts the calculation ran with, whatever
    // the boxes hold now.
    const PointTable table = window.State().results.table;
    const InputTexts& texts = window.State().calculatedTexts;
    const QString sheetName =
        SheetNameFor(QString::fromStdString(texts.diameter), QString::fromStdString(texts.depth));

    std::unique_ptr<SpreadsheetApplication> app;
    try {
        app = Spreadsheet().NewApplication();
        ThePlatform().ProcessEvents();
        app->SetVisible(true);
        app->AddWorkbook();
        Pause();
        SpreadsheetSheet& sheet = app->ActiveSheet();
        Pause();
        sheet.SetName(sheetName);
        Pause();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            sheet.SetCellValue(row, 1, table[i].x);
            sheet.SetCellValue(row, 2, table[i].y);
            ThePlatform().ProcessEvents();
        }
        Pause();
        for (int column : {1, 2}) {
            sheet.AutoFitColumn(column);
            ThePlatform().ProcessEvents();
        }
        Pause();
        app->Release();
        return;
    } catch (const RuntimeError& e) {
        Report(e);
    } catch (const std::exception& e) {
        ReportOther(e);
    }
    // What was done so far stays with the application.
    if (app) {
        try {
            app->Release();
        } catch (...) {
        }
    }
}

} // namespace quorvane
