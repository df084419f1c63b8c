// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/SaveFlow.h"

#include <QDir>
#include <QFile>
#include <new>
#include <optional>
#include <stdexcept>

#include "core/RuntimeError.h"
#include "flows/MainWindowAccess.h"
#include "platform/Platform.h"
#include "settings/SafeSave.h"

namespace quorvane {

namespace {

// Lets `content` make the file's bytes, then saves them safely: a content
// that fails part way writes nothing, and the previous file stays as it was.
void WriteContent(const QString& path, const FileContent& content) {
    std::string bytes;
    content(bytes);
    WriteFileBytes(path, bytes);
}

QString SavedMessage(const QString& what, const QString& path) {
    return QStringLiteral("The ") + what + QStringLiteral(" was saved to \r\n") + path;
}

void TellUser(const SaveRequest& request, const QString& path) {
    Platform& p = ThePlatform();
    const QString text = SavedMessage(request.savedWhat, path);
    switch (request.afterSave) {
    case AfterSave::Confirm:
        p.MessageBox(text, QString(), BoxIcon::None, BoxButtons::Ok);
        break;
    case AfterSave::ConfirmAndOpen:
        p.MessageBox(text, QString(), BoxIcon::None, BoxButtons::Ok);
        p.ShellOpen(path); // the desktop's own reaction is all the user sees
        break;
    case AfterSave::AskToView:
        if (p.MessageBox(text, QStringLiteral("View Saved File?"), BoxIcon::None,
                         BoxButtons::YesNo) == BoxAnswer::Yes)
            p.ShellOpen(path);
        break;
    }
}

} // namespace

QChar FolderSeparator() {
#ifdef _WIN32
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

std::string DefaultLastFolder() {
#ifdef _WIN32
    return "c:\\";
#else
    return QDir::toNativeSeparators(QDir::homePath()).toStdString();
#endif
}

QString ComposedPrompt(const QString& extension) {
    return QStringLiteral("Please Enter the Filename (ending with \"") + extension +
           QStringLiteral("\")");
}

QString JoinFolderAndName(const QString& folder, const QString& name) {
    if (folder.endsWith(FolderSeparator()))
        return folder + name;
    return folder + FolderSeparator() + name;
}

QString NameWithExtension(const QString& answer, const QString& extension, int comparedChars) {
    const int n = comparedChars > 0 ? comparedChars : int(extension.size());
    if (answer.size() < n)
        return answer + extension;
    if (answer.right(n).compare(extension.right(n), Qt::CaseInsensitive) != 0)
        return answer + extension;
    return answer;
}

void WriteFileBytes(const QString& path, const std::string& bytes) {
    if (path.contains(QChar(0)))
        throw RuntimeError(errors::kBadFileName, errors::kBadFileNameText);
    SaveFile(QFile::encodeName(path).toStdString(), bytes, /*nameTheReason=*/true);
}

SaveResult RunSaveSequence(const SaveRequest& request, std::string& lastFolder,
                           const FileContent& content) {
    SaveResult result;
    Platform& p = ThePlatform();
    try {
        const QString folder =
            p.BrowseForFolder(request.folderTitle, QString::fromStdString(lastFolder));
        if (folder.isEmpty())
            return result;
        lastFolder = folder.toStdString();

        const std::optional<QString> answer =
            p.InputBox(request.prompt, request.nameTitle, request.defaultName);
        if (!answer || answer->isEmpty())
            return result;

        result.path = JoinFolderAndName(
            folder, NameWithExtension(*answer, request.extension, request.comparedChars));
        WriteContent(result.path, content);
        if (request.processEventsBeforeMessage)
            p.ProcessEvents();
        TellUser(request, result.path);
        result.outcome = SaveOutcome::Saved;
    } catch (const RuntimeError& e) {
        result.outcome = SaveOutcome::Failed;
        ReportError(e.Number(), QString::fromStdString(e.Description()));
    } catch (const std::bad_alloc&) {
        result.outcome = SaveOutcome::Failed;
        ReportError(errors::kOutOfMemory, QString::fromLatin1(errors::kOutOfMemoryText));
    } catch (const std::exception& e) {
        // Anything else a content callback raises still ends in the error box.
        result.outcome = SaveOutcome::Failed;
        ReportError(errors::kInternalError,
                    QStringLiteral("Internal error (%1)").arg(QString::fromUtf8(e.what())));
    }
    return result;
}

SaveResult RunSaveSequence(const SaveRequest& request, std::string& lastFolder,
                           const std::string& bytes) {
    return RunSaveSequence(request, lastFolder, [&](std::string& out) { out = bytes; });
}

SaveResult RunSaveSequence(MainWindowAccess& window, const SaveRequest& request,
                           const FileContent& content) {
    return RunSaveSequence(request, window.State().lastFolder, content);
}

SaveResult RunSaveSequence(MainWindowAccess& window, const SaveRequest& request,
                           const std::string& bytes) {
    return RunSaveSequence(request, window.State().lastFolder, bytes);
}

} // namespace quorvane
