// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop implementation of the seam: Qt's dialogs and the desktop's
// "open" action.
#include "platform/Platform.h"

namespace quorvane {

// The width a message box needs for its whole caption to show in a window
// manager's title bar: the caption in the bold title-bar font, beside the
// window's icon and its buttons.
int MessageBoxCaptionWidth(const QString& caption);

class QtPlatform : public Platform {
public:
    explicit QtPlatform(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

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
    void ProcessEvents() override;

private:
    QWidget* owner_;
    std::int32_t colorValue_ = 0;
};

} // namespace quorvane
