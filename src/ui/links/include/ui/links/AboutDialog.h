// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The About window: a small modal window with the credit for the feed
// formulas, a link to a reference page on dish antennas, a link that writes
// an e-mail to the author, and OK (Enter and Esc close it too, whatever was
// clicked before; Tab and Space reach and open the links). Each opening
// builds a new window.
#include <QDialog>

class QLabel;
class QPushButton;

namespace quorvane::links {

class LinkLabel;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // `authorEmail`: the address the mail link writes to.
    explicit AboutDialog(QWidget* parent, const QString& authorEmail);

    // Top-left corner 1000 twips right of and below `mainWindow`'s.
    void PlaceBeside(const QWidget& mainWindow);

    LinkLabel* MailLabel() const { return mailLabel_; }
    LinkLabel* WebLabel() const { return webLabel_; }
    QPushButton* OkButton() const { return okButton_; }

private:
    LinkLabel* mailLabel_ = nullptr;
    LinkLabel* webLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Asks the desktop to open a web address or a mail link; nothing is reported
// when it cannot.
void Navigate(const QString& target);

// The main window's About menu item: builds the window beside `mainWindow`
// and shows it modally until it is closed.
void ShowAboutDialog(QWidget* mainWindow);

} // namespace quorvane::links
