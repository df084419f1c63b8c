// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The save sequence every file save of the program runs: pick a folder
// (starting in the last folder), confirm a file name, write the file through
// a temporary file renamed over the target, confirm, and perhaps hand the file to the desktop. All
// questions go through ThePlatform(); failures reach ReportError.
//
//   SaveRequest r;
//   r.defaultName = "dish.dxf";
//   r.extension = ".dxf";
//   r.prompt = ComposedPrompt(".dxf");
//   r.afterSave = AfterSave::ConfirmAndOpen;
//   RunSaveSequence(w, r, [&](std::string& out) { AppendDxfFile(out, table, sep); });
#include <QString>
#include <functional>
#include <string>

#include "export/points/ExportFormats.h" // AfterSave

class QWidget;

namespace quorvane {

class MainWindowAccess;

struct SaveRequest {
    QString defaultName;   // the name box's default text, extension included
    QString extension;     // appended as given when the answer does not end in it
    int comparedChars = 0; // characters of the answer compared with the extension; 0 = its length
    QString prompt;        // the name box's prompt
    AfterSave afterSave = AfterSave::Confirm;
    // Let pending events run (repaints) between closing the file and the
    // message box. Some callers skip it.
    bool processEventsBeforeMessage = true;
    QString folderTitle = QStringLiteral("Select the Folder for the File");
    QString nameTitle = QStringLiteral("Filename");
    // What the confirmation says was saved: "The <it> was saved to ...".
    QString savedWhat = QStringLiteral("Parabola Data");
};

// Appends the file's bytes (Windows-1252, CR LF after every line) to `out`.
// It may throw RuntimeError; then nothing is written and the error box shows.
using FileContent = std::function<void(std::string& out)>;

enum class SaveOutcome { Saved, Cancelled, Failed };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Cancelled;
    QString path; // the full path written (also set on a failure after the name was given)
};

// The whole sequence. `lastFolder` (UTF-8) is the folder dialog's initial
// folder; it is replaced by the chosen folder as soon as the dialog returns
// one, even when the name box is then cancelled or the write fails.
SaveResult RunSaveSequence(const SaveRequest& request, std::string& lastFolder,
                           const FileContent& content);
// The same with bytes made beforehand.
SaveResult RunSaveSequence(const SaveRequest& request, std::string& lastFolder,
                           const std::string& bytes);
// The main window's last folder (window.State().lastFolder).
SaveResult RunSaveSequence(MainWindowAccess& window, const SaveRequest& request,
                           const FileContent& content);
SaveResult RunSaveSequence(MainWindowAccess& window, const SaveRequest& request,
                           const std::string& bytes);

// "Please Enter the Filename (ending with \"" + extension + "\")".
QString ComposedPrompt(const QString& extension);

// The folder the first save sequence of a run starts in: the user's home
// folder ("c:\" on Windows). The main window sets State().lastFolder to it
// when it loads.
std::string DefaultLastFolder();

// The folder separator of this platform ("/", or "\" on Windows).
QChar FolderSeparator();

// folder + separator + name, with no second separator after a folder that
// already ends in one (a root).
QString JoinFolderAndName(const QString& folder, const QString& name);

// The typed name with the extension appended unless its last
// `comparedChars` characters already equal the extension, ignoring case.
QString NameWithExtension(const QString& answer, const QString& extension, int comparedChars = 0);

// Writes `bytes` as the whole file at `path` through SaveFile (SafeSave.h):
// on a failure the previous file stays as it was. Raises RuntimeError with
// the number and description of the cause (missing folder, no permission,
// full disk, bad name, a target that is no regular file).
void WriteFileBytes(const QString& path, const std::string& bytes);

} // namespace quorvane
