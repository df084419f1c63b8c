#include "flows/ConfigsFlows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/RuntimeError.h"
#include "platform/Platform.h"
#include "settings/ConfigsFile.h"
#include "settings/FileIntoString.h"

namespace quorvane {

namespace {

std::optional<ConfigsFolders>& OverriddenFolders() {
    static std::optional<ConfigsFolders> folders;
    return folders;
}

QString FileIn(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(kConfigsFileName));
}

// The program's folder is the settings' home when the file there can be
// written: the folder is writable and holds no read-only configs.txt.
bool ProgramFolderUsable(const QString& folder) {
    QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isWritable())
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

} // namespace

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
    for (const QString& path : candidates)
        if (QFileInfo::exists(path))
            return path;
    return {};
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
    try {
        ReadConfigs(FileIntoString(path), state.foregroundColor, state.backgroundColor);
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
                QDir().mkpath(folder);
            WriteStringToFile(LocalPathBytes(FileIn(folder)), bytes);
            // The program's folder failed part way (a full disk leaves the
            // file truncated); it is read first at the next start, so it
            // must not hide the copy just written here.
            if (failure && folder != folders.programFolder)
                QFile::remove(FileIn(folders.programFolder));
            return;
        } catch (const RuntimeError& e) {
            failure = e;
        }
    }
    if (failure)
        ShowSettingsError("SaveConfigs", *failure);
}

} // namespace quorvane
