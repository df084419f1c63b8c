// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seam between the program and the desktop: every modal question the
// program asks and every hand-off to the desktop goes through here. The GUI
// installs QtPlatform; tests install ScriptedPlatform, which answers from a
// script and records every question.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QPrinter;
class QWidget;

namespace quorvane {

enum class BoxIcon { None, Critical, Question, Exclamation, Information };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

struct FileOpenRequest {
    QString title;
    QString filter; // e.g. "Text Files (*.txt)"
    QString initialFolder;
    QString defaultSuffix;     // e.g. "txt"
    bool createPrompt = false; // ask Yes/No when the chosen name does not exist
};

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; an empty caption shows the application title.
    virtual BoxAnswer MessageBox(const QString& text, const QString& caption, BoxIcon icon,
                                 BoxButtons buttons) = 0;
    // A one-line input box; nullopt when cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // The folder dialog: a path without a trailing separator (except a root),
    // or an empty text when cancelled.
    virtual QString BrowseForFolder(const QString& title, const QString& initialFolder) = 0;
    // The file-open dialog: a path, or an empty text when cancelled.
    virtual QString OpenFile(const FileOpenRequest& request) = 0;
    // The colour dialog, which remembers its last value (program colour
    // numbers, 0x00BBGGRR). nullopt when cancelled.
    virtual std::optional<std::int32_t> ChooseColor() = 0;
    // The last value of the colour dialog.
    virtual std::int32_t ColorDialogValue() const = 0;
    // Hands a file path or a URL to the desktop's "open" action. Returns
    // whether the desktop accepted it; callers ignore failures.
    virtual bool ShellOpen(const QString& pathOrUrl) = 0;
    // The print dialog for a job of `pages` pages on `printer`: the user
    // picks the printer, the copies and the pages, which the printer then
    // holds (fromPage() and toPage() 0 for every page). false when cancelled.
    virtual bool PrintDialog(QPrinter& printer, int pages) = 0;
    // Lets the event loop process pending events once (repaints).
    virtual void ProcessEvents() = 0;
};

// The installed platform. The GUI installs QtPlatform at start; tests install
// a ScriptedPlatform. Never null once installed.
Platform& ThePlatform();
// Installs `p` (not owned) and returns the previous one.
Platform* InstallPlatform(Platform* p);

// The program's one error box: caption "Error", only an OK button, and the
// text "There was an Error\r\n\r\nThe Error was: Error Number N : description".
void ReportError(int number, const QString& description);
QString ErrorBoxText(const QString& number, const QString& description);

// The application title, shown by a message box given no caption of its own.
inline constexpr const char* kApplicationTitle = "Quorvane";

} // namespace quorvane
