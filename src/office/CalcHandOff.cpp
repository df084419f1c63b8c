// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/CalcHandOff.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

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

[[noreturn]] void RefuseFolder(const QString& path, const char* why) {
    throw RuntimeError(errors::kPathFileAccess, std::string(errors::kPathFileAccessText) + " (" +
                                                    path.toStdString() + " " + why + ")");
}

// One folder of the program's own, created or checked.
void MakePrivate(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        throw RuntimeError(errors::kPathNotFound, errors::kPathNotFoundText);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        throw RuntimeError(errors::kPathNotFound, errors::kPathNotFoundText);
    if (S_ISLNK(st.st_mode))
        RefuseFolder(path, "is a symbolic link");
    if (!S_ISDIR(st.st_mode))
        RefuseFolder(path, "is no folder");
    if (st.st_uid != ::geteuid())
        RefuseFolder(path, "belongs to another user");
    if ((st.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0)
        RefuseFolder(path, "cannot be made private");
}

// Whether `folder` is a real folder of the user's own.
bool OwnFolder(const QString& folder) {
    struct stat st;
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid();
}

// Opens the file exclusively: never an existing name, never through a link.
int CreateExclusive(const QString& path) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

QString PrivateFolder(const QString& base, const QStringList& parts) {
    if (!QDir().mkpath(base))
        throw RuntimeError(errors::kPathNotFound, errors::kPathNotFoundText);
    QString path = base;
    for (const QString& part : parts) {
        path = QDir(path).filePath(part);
        MakePrivate(path);
    }
    return path;
}

QString ReadyHandOffFolder(const QString& folder) {
    if (!folder.isEmpty()) {
        const QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));
        return PrivateFolder(info.path(), {info.fileName()});
    }
    const QString path = DefaultHandOffFolder();
    const QString base = QFileInfo(QFileInfo(path).path()).path();
    return PrivateFolder(base, {QStringLiteral("quorvane"), QStringLiteral("workbooks")});
}

FreshFile CreateFreshFile(const QString& folder, const QString& stem, const QString& suffix) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = stem +
                             QStringLiteral("-%1").arg(QRandomGenerator::system()->generate64(), 16,
                                                       16, QLatin1Char('0')) +
                             suffix;
        const QString path = QDir(folder).filePath(name);
        const int fd = CreateExclusive(path);
        if (fd >= 0)
            return {path, fd};
        if (errno != EEXIST)
            break;
    }
    throw RuntimeError(errors::kPathFileAccess, errors::kPathFileAccessText);
}

QString DefaultHandOffFolder() {
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::tempPath();
    return QDir(cache).filePath(QStringLiteral("quorvane/workbooks"));
}

void RemoveLeftoverHandOffs(const QString& folder, std::chrono::milliseconds age) {
    if (!OwnFolder(folder))
        return;
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-age.count());
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo& file : files) {
        struct stat st;
        if (::lstat(QFile::encodeName(file.filePath()).constData(), &st) != 0 ||
            !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            continue;
        const QDateTime changed = QDateTime::fromSecsSinceEpoch(st.st_mtime, Qt::UTC);
        if (changed < before)
            ::unlink(QFile::encodeName(file.filePath()).constData());
    }
}

void StartWatchedHandOff(const QString& program, const QStringList& arguments,
                         const QString& workbook, int watchMs) {
    const QString log = LogFileFor(workbook);
    // A file, not a pipe: Calc may still print after this program has quit.
    // Created fresh, never opened by a name that someone may have planted.
    const int logFd = CreateExclusive(log);
    if (logFd < 0) {
        QFile::remove(workbook);
        throw RuntimeError(errors::kPathFileAccess, std::string(errors::kPathFileAccessText) +
                                                        " (" + log.toStdString() + ": " +
                                                        std::strerror(errno) + ")");
    }
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setChildProcessModifier([logFd] {
        ::dup2(logFd, STDOUT_FILENO);
        ::dup2(logFd, STDERR_FILENO);
    });
    process->start(program, arguments);
    ::close(logFd);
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
