// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtPlatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpacerItem>
#include <QUrl>
#include <algorithm>

namespace quorvane {

namespace {
// The title bar's icon and its minimise, maximise and close buttons.
constexpr int kTitleBarButtonsWidth = 120;
} // namespace

int MessageBoxCaptionWidth(const QString& caption) {
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarButtonsWidth;
}

BoxAnswer QtPlatform::MessageBox(const QString& text, const QString& caption, BoxIcon icon,
                                 BoxButtons buttons) {
    QMessageBox box(owner_);
    box.setWindowTitle(caption.isEmpty() ? QString(kApplicationTitle) : caption);
    box.setText(QString(text).replace("\r\n", "\n"));
    switch (icon) {
    case BoxIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case BoxIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case BoxIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case BoxIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case BoxIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    const bool yesNo = buttons == BoxButtons::YesNo;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // The box sizes itself to its text; a caption longer than the text would
    // be cut short in the title bar. A row as wide as the caption needs
    // (added once the contents are set: they rebuild the layout) widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(MessageBoxCaptionWidth(box.windowTitle()), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    const int answer = box.exec();
    if (!yesNo)
        return BoxAnswer::Ok;
    return answer == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

std::optional<QString> QtPlatform::InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) {
    bool ok = false;
    QString answer =
        QInputDialog::getText(owner_, title.isEmpty() ? QString(kApplicationTitle) : title, prompt,
                              QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

QString QtPlatform::BrowseForFolder(const QString& title, const QString& initialFolder) {
    QString dir =
        QFileDialog::getExistingDirectory(owner_, title, initialFolder, QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return {};
    dir = QDir::toNativeSeparators(QDir::cleanPath(dir));
    // A root keeps its separator; every other folder comes without one.
    while (dir.size() > 1 && dir.endsWith(QDir::separator()) && !QDir(dir).isRoot())
        dir.chop(1);
    return dir;
}

QString QtPlatform::OpenFile(const FileOpenRequest& request) {
    QFileDialog dialog(owner_, request.title, request.initialFolder, request.filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = QDir::toNativeSeparators(dialog.selectedFiles().first());
    if (request.createPrompt && !QFileInfo::exists(path)) {
        QString text = QString("%1\nThis file does not exist.\nDo you want to create the file?")
                           .arg(QFileInfo(path).fileName());
        if (MessageBox(text, request.title, BoxIcon::Question, BoxButtons::YesNo) != BoxAnswer::Yes)
            return {};
    }
    return path;
}

std::optional<std::int32_t> QtPlatform::ChooseColor() {
    QColor initial(colorValue_ & 0xFF, (colorValue_ >> 8) & 0xFF, (colorValue_ >> 16) & 0xFF);
    QColor c = QColorDialog::getColor(initial, owner_);
    if (!c.isValid())
        return std::nullopt;
    colorValue_ = c.red() | (c.green() << 8) | (c.blue() << 16);
    return colorValue_;
}

bool QtPlatform::ShellOpen(const QString& pathOrUrl) {
    QUrl url = QUrl(pathOrUrl);
    if (url.scheme().size() <= 1)
        url = QUrl::fromLocalFile(pathOrUrl); // a path, or "c:" drive
    return QDesktopServices::openUrl(url);
}

bool QtPlatform::PrintDialog(QPrinter& printer, int pages) {
    QPrintDialog dialog(&printer, owner_);
    dialog.setMinMax(1, std::max(1, pages));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::ProcessEvents() {
    QApplication::processEvents();
}

} // namespace quorvane
