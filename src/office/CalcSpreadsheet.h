// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The spreadsheet application on this desktop: LibreOffice Calc, started as
// `soffice`. Calc has no automation interface the program could drive cell
// by cell, so an instance collects what the transfer does to it (sheet name,
// cells, fitted columns) in an in-memory workbook, and letting go of a
// visible instance hands each workbook to Calc: written as an .xlsx file and
// opened with `-n` (as a template), so that Calc shows a new, untitled
// document that nothing has saved. CalcHandOff.h tells how the start is
// watched and where the workbooks go.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/Spreadsheet.h"

namespace quorvane {

struct CalcSettings {
    // The program that starts the application; looked up on PATH unless it
    // is a path.
    QString program = QStringLiteral("soffice");
    // Put in front of the arguments of every start (for example a private
    // user profile, -env:UserInstallation=file:///...).
    QStringList extraArguments;
    // How long the start check may run before it counts as failed; it runs
    // off the interface thread, so the window keeps drawing meanwhile.
    int startCheckTimeoutMs = 10000;
    // Where handed-over workbooks are written; empty: DefaultHandOffFolder().
    QString workbookFolder;
    // How long a started application is watched: a failure within this time
    // goes to the error box.
    int watchMs = 60000;
    // Starts the application with the arguments instead of the watched start
    // (tests that only want the workbook); returns whether it started.
    std::function<bool(const QString& program, const QStringList& arguments)> launch;
};

class CalcSpreadsheet : public SpreadsheetAutomation {
public:
    explicit CalcSpreadsheet(CalcSettings settings = {});

    // Starts the application headless, asks for its version and lets it
    // quit; 429 when it is not on the path or cannot be started, 440 naming
    // what did not answer (or the reason it gave) when the check fails.
    std::unique_ptr<SpreadsheetApplication> CreateObject(const QString& programmaticId) override;
    std::unique_ptr<SpreadsheetApplication> NewApplication() override;
    void Sleep(int milliseconds) override;

    // The program's full path, or an empty text when it cannot be found.
    QString FindProgram() const;
    const CalcSettings& Settings() const { return settings_; }

private:
    CalcSettings settings_;
};

} // namespace quorvane
