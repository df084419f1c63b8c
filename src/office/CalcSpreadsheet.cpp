// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/CalcSpreadsheet.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <cmath>
#include <vector>

#include "core/RuntimeError.h"
#include "office/CalcHandOff.h"
#include "office/OfficeErrors.h"
#include "office/XlsxWorkbook.h"

namespace quorvane {

namespace {

[[noreturn]] void CannotCreate() {
    throw RuntimeError(errors::kCannotCreateObject, errors::kCannotCreateObjectText);
}
[[noreturn]] void AutomationFailed() {
    throw RuntimeError(office_errors::kAutomationError, office_errors::kAutomationErrorText);
}

void CheckCell(int row, int column) {
    if (row < 1 || row > kSheetMaxRows || column < 1 || column > kSheetMaxColumns)
        throw RuntimeError(office_errors::kApplicationDefined, "The cell lies outside the sheet");
}

class CalcSheet : public SpreadsheetSheet {
public:
    explicit CalcSheet(WorkbookSheet* sheet) : sheet_(sheet) {}
    void SetName(const QString& name) override {
        const std::string utf8 = name.toStdString();
        if (auto problem = SheetNameProblem(utf8))
            throw RuntimeError(office_errors::kApplicationDefined, *problem);
        sheet_->name = utf8;
    }
    void SetCellValue(int row, int column, double value) override {
        CheckCell(row, column);
        if (!std::isfinite(value))
            throw RuntimeError(office_errors::kApplicationDefined, "The value is not a number");
        sheet_->cells[{row, column}] = value;
    }
    void AutoFitColumn(int column) override {
        CheckCell(1, column);
        sheet_->columnWidths[column] = FittedColumnWidth(*sheet_, column);
    }

private:
    WorkbookSheet* sheet_;
};

class CalcInstance : public SpreadsheetApplication {
public:
    CalcInstance(CalcSettings settings, QString program)
        : settings_(std::move(settings)), program_(std::move(program)) {}

    void Quit() override {
        quit_ = true;
        visible_ = false;
        workbooks_.clear();
        sheets_.clear();
    }
    void SetVisible(bool visible) override {
        if (quit_)
            AutomationFailed();
        visible_ = visible;
    }
    void AddWorkbook() override {
        if (quit_)
            AutomationFailed();
        workbooks_.push_back(std::make_unique<WorkbookSheet>());
        sheets_.push_back(std::make_unique<CalcSheet>(workbooks_.back().get()));
    }
    SpreadsheetSheet& ActiveSheet() override {
        if (quit_)
            AutomationFailed();
        if (sheets_.empty())
            throw RuntimeError(office_errors::kObjectNotSet, office_errors::kObjectNotSetText);
        return *sheets_.back();
    }
    void Release() override {
        if (released_)
            return;
        released_ = true;
        if (!visible_ || quit_)
            return;
        for (const auto& workbook : workbooks_)
            HandOver(*workbook);
    }

private:
    void HandOver(const WorkbookSheet& workbook) {
        QString folder = settings_.workbookFolder;
        if (folder.isEmpty())
            folder = DefaultHandOffFolder();
        if (!QDir().mkpath(folder))
            throw RuntimeError(errors::kPathNotFound, errors::kPathNotFoundText);
        QTemporaryFile file(QDir(folder).filePath(QStringLiteral("Parabola-XXXXXX.xlsx")));
        file.setAutoRemove(false); // Calc reads it after this function has returned
        if (!file.open())
            throw RuntimeError(errors::kPathFileAccess, errors::kPathFileAccessText);
        const QString path = QFileInfo(file.fileName()).absoluteFilePath();
        file.close();
        WriteXlsxWorkbook(workbook, QFile::encodeName(path).toStdString());

        const QStringList arguments =
            settings_.extraArguments + QStringList{QStringLiteral("-n"), path};
        if (!settings_.launch) {
            StartWatchedHandOff(program_, arguments, path, settings_.watchMs);
            return;
        }
        if (!settings_.launch(program_, arguments))
            CannotCreate();
    }

    CalcSettings settings_;
    QString program_;
    bool visible_ = false;
    bool quit_ = false;
    bool released_ = false;
    std::vector<std::unique_ptr<WorkbookSheet>> workbooks_;
    std::vector<std::unique_ptr<CalcSheet>> sheets_;
};

// The instance of the start check: it has already quit when it is handed out.
class ProbeInstance : public SpreadsheetApplication {
public:
    void Quit() override {}
    void SetVisible(bool) override { AutomationFailed(); }
    void AddWorkbook() override { AutomationFailed(); }
    SpreadsheetSheet& ActiveSheet() override { AutomationFailed(); }
    void Release() override {}
};

} // namespace

CalcSpreadsheet::CalcSpreadsheet(CalcSettings settings) : settings_(std::move(settings)) {}

QString CalcSpreadsheet::FindProgram() const {
    const QString& program = settings_.program;
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

std::unique_ptr<SpreadsheetApplication>
CalcSpreadsheet::CreateObject(const QString& programmaticId) {
    if (programmaticId != QLatin1String("Excel.Application"))
        CannotCreate();
    const QString program = FindProgram();
    if (program.isEmpty())
        CannotCreate();

    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(program, settings_.extraArguments + QStringList{QStringLiteral("--headless"),
                                                                QStringLiteral("--version")});
    if (!check.waitForStarted(settings_.startCheckTimeoutMs))
        CannotCreate();
    if (!check.waitForFinished(settings_.startCheckTimeoutMs)) {
        check.kill();
        check.waitForFinished(5000);
        AutomationFailed();
    }
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        AutomationFailed();
    return std::make_unique<ProbeInstance>();
}

std::unique_ptr<SpreadsheetApplication> CalcSpreadsheet::NewApplication() {
    const QString program = FindProgram();
    if (program.isEmpty())
        CannotCreate();
    return std::make_unique<CalcInstance>(settings_, program);
}

void CalcSpreadsheet::Sleep(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace quorvane
