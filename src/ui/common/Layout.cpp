// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/Layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/InputRules.h"
#include "ui/common/Twips.h"

namespace quorvane {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, QRect twips) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    if (twips.width() > 0) {
        l->setGeometry(TwipsRect(twips));
        FitLabelHeight(l);
    } else {
        l->adjustSize();
        l->move(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()));
    }
    return l;
}

void FitLabelHeight(QLabel* label) {
    const int needed =
        label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    if (label->height() < needed)
        label->resize(label->width(), needed);
}

QLineEdit* NewTextBox(QWidget* parent, const char* name, QRect twips, QLabel* caption) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    // No real number needs more; a longer text would only make every figure
    // and file built from it slow and large.
    t->setMaxLength(kMaxInputTextLength);
    t->setGeometry(TwipsRect(twips));
    if (caption) {
        caption->setBuddy(t);
        t->setAccessibleName(caption->text().remove('&'));
    }
    return t;
}

QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption, QRect twips) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    QRect r = TwipsRect(twips);
    r.setWidth(std::max(r.width(), o->sizeHint().width())); // the whole caption stays readable
    o->setGeometry(r);
    return o;
}

void KeepClearOf(const QWidget* left, QWidget* right) {
    constexpr int kGap = 4;
    const int clear = left->geometry().right() + 1 + kGap;
    if (right->x() < clear)
        right->move(clear, right->y());
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& tip, QRect twips, FocusedEnter enter) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(TwipsRect(twips));
    b->setAutoDefault(enter == FocusedEnter::PressesThisButton);
    if (!tip.isEmpty()) {
        b->setToolTip(tip);
        b->setAccessibleDescription(tip);
    }
    return b;
}

} // namespace quorvane
