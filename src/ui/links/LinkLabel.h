#pragma once
// A label that behaves as a web link: underlined, pointing-hand pointer,
// activated by a left click, or by Enter or Space when it has the focus
// (it takes the focus by Tab and shows it with a dotted frame). Screen
// readers see it as a link with a "press" action.
#include <QLabel>

namespace quorvane::links {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Activates the link as a click does.
    void Activate();

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool leftPressed_ = false;
};

} // namespace quorvane::links
