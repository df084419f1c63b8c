// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A platform for tests: answers every question from a script, in order, and
// records every question, message and hand-off. A question with no scripted
// answer fails the test (through the `unexpected` log) and gets a cancel.
#include <QString>
#include <deque>
#include <variant>
#include <vector>

#include "platform/Platform.h"

namespace quorvane {

struct RecordedBox {
    QString text;
    QString caption;
    BoxIcon icon;
    BoxButtons buttons;
};
struct RecordedInput {
    QString prompt;
    QString title;
    QString defaultText;
};
// What the user picks in the print dialog: copies and a page range (0 and 0
// for every page), and a PDF file to print to instead of the printer the
// dialog opened on (empty: that printer).
struct PrintChoice {
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
    QString printToFile;
};
struct RecordedFolder {
    QString title;
    QString initialFolder;
};

class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // Answers, taken in order by kind.
    std::deque<BoxAnswer> boxAnswers;                     // default when empty: Ok / No
    std::deque<std::optional<QString>> inputAnswers;      // nullopt = Cancel
    std::deque<QString> folderAnswers;                    // "" = Cancel
    std::deque<QString> openFileAnswers;                  // "" = Cancel
    std::deque<std::optional<std::int32_t>> colorAnswers; // nullopt = Cancel
    std::deque<std::optional<PrintChoice>> printAnswers;  // nullopt = Cancel
    bool shellOpenSucceeds = true;

    // What was asked.
    std::vector<RecordedBox> boxes;
    std::vector<RecordedInput> inputs;
    std::vector<RecordedFolder> folders;
    std::vector<FileOpenRequest> openFiles;
    int colorDialogs = 0;
    std::vector<int> printDialogs; // the page count each print dialog offered
    std::vector<QString> shellOpened;
    // Questions that found no scripted answer.
    std::vector<QString> unexpected;

    BoxAnswer MessageBox(const QString& text, const QString& caption, BoxIcon icon,
                         BoxButtons buttons) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString BrowseForFolder(const QString& title, const QString& initialFolder) override;
    QString OpenFile(const FileOpenRequest& request) override;
    std::optional<std::int32_t> ChooseColor() override;
    std::int32_t ColorDialogValue() const override { return colorValue_; }
    bool ShellOpen(const QString& pathOrUrl) override;
    bool PrintDialog(QPrinter& printer, int pages) override;
    void ProcessEvents() override {}

    // The error boxes shown, as their texts.
    std::vector<QString> ErrorTexts() const;

private:
    Platform* previous_ = nullptr;
    std::int32_t colorValue_ = 0;
};

} // namespace quorvane
