#pragma once
// Places and sizes of the feed windows' controls are given in twips
// (1/1440 inch) at 15 twips to the pixel; Qt's high-dpi scaling does the rest.
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <algorithm>

namespace quorvane::feedlayout {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}
inline QRect Rect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// The windows' font: a sans serif of Arial's widths at 8.25 points, so that
// every caption fits the place it was given.
inline QFont FeedWindowFont() {
    QFont f("Arial");
    f.setPointSizeF(8.25);
    return f;
}

// A label at (left, top); sized to its caption unless a size is given.
inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width = 0, int height = 0) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    if (width > 0) {
        l->setGeometry(Rect(left, top, width, height));
    } else {
        l->adjustSize();
        l->move(Px(left), Px(top));
    }
    return l;
}

// A text box named by the caption of the label in front of it.
inline QLineEdit* NewTextBox(QWidget* parent, const char* name, QLabel* caption, QRect twips) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setGeometry(Rect(twips.x(), twips.y(), twips.width(), twips.height()));
    if (caption) {
        caption->setBuddy(t);
        t->setAccessibleName(caption->text().remove('&'));
    }
    return t;
}

inline QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption,
                               QRect twips) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    QRect r = Rect(twips.x(), twips.y(), twips.width(), twips.height());
    r.setWidth(std::max(r.width(), o->sizeHint().width())); // the whole caption stays readable
    o->setGeometry(r);
    return o;
}

inline QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                              const QString& tip, QRect twips) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(Rect(twips.x(), twips.y(), twips.width(), twips.height()));
    b->setAutoDefault(false);
    if (!tip.isEmpty()) {
        b->setToolTip(tip);
        b->setAccessibleDescription(tip);
    }
    return b;
}

} // namespace quorvane::feedlayout
