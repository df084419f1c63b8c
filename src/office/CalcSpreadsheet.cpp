// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/CalcSpreadsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <string>
#include <unistd.h>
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

[[noreturn]] void AutomationFailedBecause(const QString& reason) {
    throw RuntimeError(office_errors::kAutomationError,
                       std::string(office_errors::kAutomationErrorText) + ": " +
                           reason.toStdString());
}

struct StartCheck {
    enum class Result { Answered, NotStarted, NoAnswer, Failed };
    Result result = Result::Failed;
    QString reason; // of a failure: the last line printed, or how it ended
};

// `program` `arguments`, given `limitMs` in all to start and end.
StartCheck RunStartCheck(const QString& program, const QStringList& arguments, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(program, arguments);
    if (!check.waitForStarted(limitMs))
        return {StartCheck::Result::NotStarted, {}};
    const int left = std::max(0, limitMs - static_cast<int>(clock.elapsed()));
    if (!check.waitForFinished(left)) {
        check.kill();
        check.waitForFinished(5000);
        return {StartCheck::Result::NoAnswer, {}};
    }
    if (check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0)
        return {StartCheck::Result::Answered, {}};
    const QList<QByteArray> lines = check.readAll().split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (!it->trimmed().isEmpty())
            return {StartCheck::Result::Failed, QString::fromLocal8Bit(it->trimmed())};
    if (check.exitStatus() != QProcess::NormalExit)
        return {StartCheck::Result::Failed, QStringLiteral("it ended abnormally")};
    return {StartCheck::Result::Failed,
            QStringLiteral("it ended with exit status %1").arg(check.exitCode())};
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
        const QString folder = ReadyHandOffFolder(settings_.workbookFolder);
        // Calc reads the file after this function has returned. The writer
        // reaches it through its open descriptor, so that what it writes is
        // the file just created, whatever its name may come to mean.
        const FreshFile file =
            CreateFreshFile(folder, QStringLiteral("Parabola"), QStringLiteral(".xlsx"));
        const QString path = QFileInfo(file.path).absoluteFilePath();
        try {
            WriteXlsxWorkbook(workbook, "/proc/self/fd/" + std::to_string(file.descriptor));
        } catch (...) {
            ::close(file.descriptor);
            QFile::remove(path);
            throw;
        }
        ::close(file.descriptor);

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

    const QStringList arguments =
        settings_.extraArguments +
        QStringList{QStringLiteral("--headless"), QStringLiteral("--version")};
    const int limitMs = settings_.startCheckTimeoutMs;
    // The check runs on a thread of its own; the window keeps drawing itself
    // meanwhile (without taking input, so nothing starts a second check).
    auto check = std::async(std::launch::async, [program, arguments, limitMs] {
        return RunStartCheck(program, arguments, limitMs);
    });
    while (check.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    const StartCheck outcome = check.get();
    const QString command = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    switch (outcome.result) {
    case StartCheck::Result::Answered:
        return std::make_unique<ProbeInstance>();
    case StartCheck::Result::NotStarted:
        CannotCreate();
    case StartCheck::Result::NoAnswer:
        AutomationFailedBecause(QStringLiteral("the spreadsheet application did not answer "
                                               "its start check (%1) within %2 s")
                                    .arg(command)
                                    .arg(limitMs / 1000.0));
    case StartCheck::Result::Failed:
        break;
    }
    AutomationFailedBecause(
        QStringLiteral("the start check of the spreadsheet application (%1) failed: %2")
            .arg(command, outcome.reason));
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
