// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/CalcHandOff.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <set>

#include "core/RuntimeError.h"
#include "office/OfficeErrors.h"
#include "platform/Platform.h"

namespace quorvane {

namespace {

// The processes still running. Never destroyed: destroying a QProcess ends
// its process, and Calc must outlive this program.
std::set<QProcess*>& Running() {
    static auto* running = new std::set<QProcess*>;
    return *running;
}

QString LogFileFor(const QString& workbook) {
    const QFileInfo info(workbook);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".log"));
}

// The application's reason: the last line it printed, or how it ended.
QString ReasonFor(const QString& log, int exitCode, QProcess::ExitStatus status) {
    QFile file(log);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
            const QByteArray line = it->trimmed();
            if (!line.isEmpty())
                return QString::fromLocal8Bit(line);
        }
    }
    if (status != QProcess::NormalExit)
        return QStringLiteral("The application ended abnormally");
    return QStringLiteral("The application ended with exit status %1").arg(exitCode);
}

} // namespace

QString DefaultHandOffFolder() {
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::tempPath();
    return QDir(cache).filePath(QStringLiteral("quorvane/workbooks"));
}

void RemoveLeftoverHandOffs(const QString& folder, std::chrono::milliseconds age) {
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-age.count());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files)
        if (file.lastModified().toUTC() < before)
            QFile::remove(file.filePath());
}

void StartWatchedHandOff(const QString& program, const QStringList& arguments,
                         const QString& workbook, int watchMs) {
    const QString log = LogFileFor(workbook);
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    // A file, not a pipe: Calc may still print after this program has quit.
    process->setStandardOutputFile(log);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        delete process;
        QFile::remove(workbook);
        QFile::remove(log);
        throw RuntimeError(errors::kCannotCreateObject, errors::kCannotCreateObjectText);
    }
    Running().insert(process);

    QElapsedTimer started;
    started.start();
    QObject::connect(process, &QProcess::finished, [=](int exitCode, QProcess::ExitStatus status) {
        const bool failed = status != QProcess::NormalExit || exitCode != 0;
        const QString reason = failed ? ReasonFor(log, exitCode, status) : QString();
        QFile::remove(workbook);
        QFile::remove(log);
        Running().erase(process);
        process->deleteLater();
        // Past the watch the document was shown; how Calc ends later is the
        // user's business.
        if (failed && started.elapsed() < watchMs)
            ReportError(office_errors::kAutomationError,
                        QString::fromLatin1(office_errors::kAutomationErrorText) +
                            QStringLiteral(": ") + reason);
    });
}

int RunningHandOffs() {
    return static_cast<int>(Running().size());
}

} // namespace quorvane
