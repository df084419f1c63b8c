// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label that behaves as a web link: underlined, pointing-hand pointer,
// activated by a left click, or by Enter or Space when it has the focus
// (it takes the focus by Tab only, so that a click leaves the focus where
// it was, and shows it with a dotted frame). Screen readers see it as a
// link with a "press" action.
#include <QLabel>

namespace quorvane::links {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Activates the link as a click does.
    void Activate();

    // Whether Enter activates the focused link (the default) or goes on to
    // the window, whose default button then takes it.
    void SetEnterActivates(bool activates) { enterActivates_ = activates; }

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool leftPressed_ = false;
    bool enterActivates_ = true;
};

} // namespace quorvane::links
