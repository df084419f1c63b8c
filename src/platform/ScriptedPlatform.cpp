// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ScriptedPlatform.h"

#include <QPrinter>

namespace quorvane {

ScriptedPlatform::ScriptedPlatform() {
    previous_ = InstallPlatform(this);
}

ScriptedPlatform::~ScriptedPlatform() {
    InstallPlatform(previous_);
}

BoxAnswer ScriptedPlatform::MessageBox(const QString& text, const QString& caption, BoxIcon icon,
                                       BoxButtons buttons) {
    boxes.push_back({text, caption, icon, buttons});
    if (!boxAnswers.empty()) {
        BoxAnswer a = boxAnswers.front();
        boxAnswers.pop_front();
        return a;
    }
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
}

std::optional<QString> ScriptedPlatform::InputBox(const QString& prompt, const QString& title,
                                                  const QString& defaultText) {
    inputs.push_back({prompt, title, defaultText});
    if (inputAnswers.empty()) {
        unexpected.push_back("input box: " + prompt);
        return std::nullopt;
    }
    std::optional<QString> a;
    a.swap(inputAnswers.front());
    inputAnswers.pop_front();
    return a;
}

QString ScriptedPlatform::BrowseForFolder(const QString& title, const QString& initialFolder) {
    folders.push_back({title, initialFolder});
    if (folderAnswers.empty()) {
        unexpected.push_back("folder dialog: " + title);
        return {};
    }
    QString a = folderAnswers.front();
    folderAnswers.pop_front();
    return a;
}

QString ScriptedPlatform::OpenFile(const FileOpenRequest& request) {
    openFiles.push_back(request);
    if (openFileAnswers.empty()) {
        unexpected.push_back("file-open dialog: " + request.title);
        return {};
    }
    QString a = openFileAnswers.front();
    openFileAnswers.pop_front();
    return a;
}

std::optional<std::int32_t> ScriptedPlatform::ChooseColor() {
    ++colorDialogs;
    if (colorAnswers.empty()) {
        unexpected.push_back("colour dialog");
        return std::nullopt;
    }
    auto a = colorAnswers.front();
    colorAnswers.pop_front();
    if (a)
        colorValue_ = *a;
    return a;
}

bool ScriptedPlatform::PrintDialog(QPrinter& printer, int pages) {
    printDialogs.push_back(pages);
    if (printAnswers.empty()) {
        unexpected.push_back(QStringLiteral("print dialog"));
        return false;
    }
    const std::optional<PrintChoice> a = printAnswers.front();
    printAnswers.pop_front();
    if (!a)
        return false;
    printer.setCopyCount(a->copies);
    printer.setFromTo(a->fromPage, a->toPage);
    printer.setPrintRange(a->fromPage > 0 ? QPrinter::PageRange : QPrinter::AllPages);
    if (!a->printToFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(a->printToFile);
    }
    return true;
}

bool ScriptedPlatform::ShellOpen(const QString& pathOrUrl) {
    shellOpened.push_back(pathOrUrl);
    return shellOpenSucceeds;
}

std::vector<QString> ScriptedPlatform::ErrorTexts() const {
    std::vector<QString> out;
    for (const auto& b : boxes)
        if (b.caption == "Error")
            out.push_back(b.text);
    return out;
}

} // namespace quorvane
