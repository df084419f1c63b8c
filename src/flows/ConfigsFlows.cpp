// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/ConfigsFlows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

#include "core/RuntimeError.h"
#include "platform/Platform.h"
#include "settings/ConfigsFile.h"
#include "settings/FileIntoString.h"
#include "settings/SafeSave.h"
#include "settings/ToolChoicesFile.h"

namespace quorvane {

namespace {

// The user's settings folder, made when it is missing: its parents as any
// folder, the folder itself for the user alone (0700). A folder that is
// there already is left as the user has it.
void MakeUserFolder(const QString& folder) {
    if (QFileInfo::exists(folder))
        return;
    const QString parent = QFileInfo(folder).absolutePath();
    QDir().mkpath(parent);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
}

std::optional<ConfigsFolders>& OverriddenFolders() {
    static std::optional<ConfigsFolders> folders;
    return folders;
}

QString FileIn(const QString& folder, const char* name = kConfigsFileName) {
    return QDir(folder).filePath(QString::fromLatin1(name));
}

// The program's folder is the settings' home when the program is a portable
// copy and the file there can be written: the folder is writable and holds
// no read-only configs.txt.
bool ProgramFolderUsable(const QString& folder) {
    QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isWritable() || !IsPortableCopy(folder))
        return false;
    QFileInfo file(FileIn(folder));
    return !file.exists() || file.isWritable();
}

// The box of the settings routines: its own text, the application title.
void ShowSettingsError(const char* procedure, const RuntimeError& e) {
    QString text = QString("Error in Sub %1 ").arg(procedure) + "\r\n" + "Error Number " +
                   QString::number(e.Number()) + "\r\n" + "Error " +
                   QString::fromStdString(e.Description());
    ThePlatform().MessageBox(text, QString(), BoxIcon::None, BoxButtons::Ok);
}

// The portable copy's configs.txt is a link the settings cannot be saved
// through (to a device, to nothing): where they went instead, and why.
void ShowSettingsNotKept(const QString& link, const QString& keptIn, const RuntimeError& why) {
    const QString text = QStringLiteral("The settings cannot be kept in %1: it is a symbolic link "
                                        "and saving through it failed (Error %2 : %3).\r\n"
                                        "They are kept in %4.")
                             .arg(link)
                             .arg(why.Number())
                             .arg(QString::fromStdString(why.Description()))
                             .arg(keptIn);
    ThePlatform().MessageBox(text, QString(), BoxIcon::Exclamation, BoxButtons::Ok);
}

} // namespace

bool IsPortableCopy(const QString& programFolder) {
    if (programFolder.isEmpty())
        return false;
    if (QFileInfo::exists(QDir(programFolder).filePath(QString::fromLatin1(kPortableMarkerName))))
        return true;
    struct stat folder;
    return QFileInfo(FileIn(programFolder)).isFile() &&
           ::stat(QFile::encodeName(programFolder).constData(), &folder) == 0 && folder.st_uid != 0;
}

ConfigsFolders CurrentConfigsFolders() {
    if (OverriddenFolders())
        return *OverriddenFolders();
    return {QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
}

void SetConfigsFoldersForTesting(std::optional<ConfigsFolders> folders) {
    OverriddenFolders() = std::move(folders);
}

std::string LocalPathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString ConfigsFileToRead(const ConfigsFolders& folders) {
    QStringList candidates;
    if (ProgramFolderUsable(folders.programFolder))
        candidates << FileIn(folders.programFolder);
    if (!folders.userFolder.isEmpty())
        candidates << FileIn(folders.userFolder);
    if (!folders.programFolder.isEmpty())
        candidates << FileIn(folders.programFolder);
    for (const QString& path : candidates) {
        const QFileInfo file(path);
        if (file.isFile() && file.isReadable())
            return path;
    }
    return {};
}

int RemoveStaleSettingsTemporaries(const ConfigsFolders& folders) {
    int removed = 0;
    if (!folders.userFolder.isEmpty())
        removed += RemoveStaleTemporaries(LocalPathBytes(folders.userFolder));
    if (ProgramFolderUsable(folders.programFolder))
        removed += RemoveStaleTemporaries(LocalPathBytes(folders.programFolder));
    return removed;
}

std::string FileIntoString(const QString& path) {
    try {
        return ReadFileIntoString(LocalPathBytes(path));
    } catch (const RuntimeError& e) {
        ReportError(e.Number(), QString::fromStdString(e.Description()));
        return {};
    }
}

void LoadConfigs(AppState& state, const ConfigsFolders& folders) {
    const QString path = ConfigsFileToRead(folders);
    if (path.isEmpty())
        return;
    std::string bytes;
    try {
        bytes = ReadFileIntoString(LocalPathBytes(path));
    } catch (const RuntimeError& e) {
        // The file's own error box says it all: no second box about the
        // empty text that reading left.
        ReportError(e.Number(), QString::fromStdString(e.Description()));
        return;
    }
    try {
        ReadConfigs(bytes, state.foregroundColor, state.backgroundColor);
    } catch (const RuntimeError& e) {
        ShowSettingsError("LoadConfigs", e);
    }
}

void SaveConfigs(const AppState& state, const ConfigsFolders& folders) {
    const std::string bytes = FormatConfigs(state.foregroundColor, state.backgroundColor);
    QStringList targets;
    if (ProgramFolderUsable(folders.programFolder))
        targets << folders.programFolder;
    targets << folders.userFolder;
    std::optional<RuntimeError> failure;
    for (const QString& folder : targets) {
        try {
            if (folder.isEmpty())
                throw RuntimeError(errors::kPathNotFound, errors::kPathNotFoundText);
            if (folder == folders.userFolder)
                MakeUserFolder(folder);
            SaveFile(LocalPathBytes(FileIn(folder)), bytes);
            // The program's folder refused the file and keeps its old one;
            // it is read first at the next start, so it must not hide the
            // copy just written here. A link is never removed: it is the
            // user's, and the next start passes over what it names when
            // that is no readable file; the user is told where the
            // settings went instead.
            const QFileInfo left(FileIn(folders.programFolder));
            if (failure && folder != folders.programFolder) {
                if (left.isSymLink())
                    ShowSettingsNotKept(left.filePath(), FileIn(folder), *failure);
                else if (left.isFile())
                    QFile::remove(left.filePath());
            }
            return;
        } catch (const RuntimeError& e) {
            failure = e;
        }
    }
    if (failure)
        ShowSettingsError("SaveConfigs", *failure);
}

// The Tools windows' choices live where the colours do: beside a portable
// copy, else in the user's folder.
void LoadToolChoices(AppState& state, const ConfigsFolders& folders) {
    QStringList candidates;
    if (ProgramFolderUsable(folders.programFolder))
        candidates << FileIn(folders.programFolder, kToolChoicesFileName);
    if (!folders.userFolder.isEmpty())
        candidates << FileIn(folders.userFolder, kToolChoicesFileName);
    for (const QString& path : candidates) {
        const QFileInfo file(path);
        if (!file.isFile() || !file.isReadable())
            continue;
        try {
            state.toolChoices = ReadToolChoices(ReadFileIntoString(LocalPathBytes(path)));
        } catch (const RuntimeError&) {
            // Unreadable: the windows start with their own defaults.
        }
        return;
    }
}

void SaveToolChoices(const AppState& state, const ConfigsFolders& folders) {
    if (state.toolChoices.empty())
        return;
    const std::string bytes = FormatToolChoices(state.toolChoices);
    QStringList targets;
    if (ProgramFolderUsable(folders.programFolder))
        targets << folders.programFolder;
    if (!folders.userFolder.isEmpty())
        targets << folders.userFolder;
    for (const QString& folder : targets) {
        if (folder == folders.userFolder)
            MakeUserFolder(folder);
        // Choices that cannot be kept cost the next run its defaults only:
        // no box at exit beyond the colours' own.
        if (!TrySaveFile(LocalPathBytes(FileIn(folder, kToolChoicesFileName)), bytes))
            return;
    }
}

} // namespace quorvane
