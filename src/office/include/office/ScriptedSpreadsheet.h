// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A spreadsheet application for tests: records every operation in order and
// keeps the workbooks it was given. Constructing one installs it.
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/RuntimeError.h"
#include "platform/Spreadsheet.h"

namespace quorvane {

class ScriptedSpreadsheet : public SpreadsheetAutomation {
public:
    struct Workbook {
        QString sheetName = QStringLiteral("Sheet1");
        std::map<std::pair<int, int>, double> cells; // (row, column) from 1
        std::vector<int> fittedColumns;
        bool visible = false;
        bool released = false;
    };

    ScriptedSpreadsheet();
    ~ScriptedSpreadsheet() override;
    ScriptedSpreadsheet(const ScriptedSpreadsheet&) = delete;
    ScriptedSpreadsheet& operator=(const ScriptedSpreadsheet&) = delete;

    // false: every creation fails with 429, as without the application.
    bool installed = true;
    // When set, CreateObject fails with this error instead.
    std::optional<RuntimeError> createFailure;

    // Every operation, in order: "CreateObject Excel.Application",
    // "Sleep 100", "Quit", "Release", "NewApplication", "Visible true",
    // "Workbooks.Add", "ActiveSheet", "Name <name>", "Cell <row> <column>
    // <value>", "AutoFit <column>". Names the application would refuse fail
    // with 1004, as in the real one.
    std::vector<QString> log;
    std::vector<Workbook> workbooks;

    std::unique_ptr<SpreadsheetApplication> CreateObject(const QString& programmaticId) override;
    std::unique_ptr<SpreadsheetApplication> NewApplication() override;
    void Sleep(int milliseconds) override;

private:
    SpreadsheetAutomation* previous_ = nullptr;
};

} // namespace quorvane
