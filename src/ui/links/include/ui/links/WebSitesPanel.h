// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Picture3, the websites panel: a hidden panel inside the main window that
// lists the pages of WebSites() as link labels under two headings. The
// menu item shows it over the window, "&Hide" hides it, a click on a link
// opens its page, and the right button anywhere on it pops up the window's
// File menu. While it is shown, Tab and Shift+Tab stay among its links and
// its button, since the controls underneath are covered.
#include <QPointer>
#include <QWidget>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;

namespace quorvane::links {

class LinkLabel;

class WebSitesPanel : public QWidget {
    Q_OBJECT
public:
    // `fileMenu` (not owned, may be null) pops up on a right click.
    WebSitesPanel(QWidget* parent, QMenu* fileMenu);

    // Puts the titles on the link labels (once, at start-up).
    void LoadWebSites();
    // The menu item: in front of the window's other controls, at its place,
    // visible, with the keyboard focus on the first link.
    void ShowOverWindow();
    // The "&Hide" button: hidden, the focus back where it was.
    void HidePanel();

    LinkLabel* SiteLabel(int index) const { return sites_.at(index); }
    QLabel* Heading(int index) const { return headings_.at(index); }
    QPushButton* HideButton() const { return hideButton_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void PopUpFileMenu(const QPoint& globalPos);
    // Places the controls. Where the window leaves less room than the
    // panel's full size, the panel takes the room there is: the rows move
    // closer together so that the last links and the button stay in view,
    // and the link font shrinks where a title would run into the next
    // column or its row would run into the next row.
    void LayOut();

    QPointer<QMenu> fileMenu_;
    std::vector<LinkLabel*> sites_;
    std::vector<QLabel*> headings_;
    QPushButton* hideButton_ = nullptr;
    std::vector<QWidget*> tabChain_;
    QPointer<QWidget> focusBeforeShow_;
};

} // namespace quorvane::links
