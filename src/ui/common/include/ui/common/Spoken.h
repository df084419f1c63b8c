// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader says of a window's figures and messages: a figure
// with its value ("Petal length: 530.87 mm"), a message with its reason
// ("Refusal: The kerf must be 0 or more."). A label's own text is not what
// the accessibility bus names it by once it has a name of its own.
#include <QLabel>
#include <QString>

namespace quorvane {

inline QString SpokenFigure(const QString& figure, const QString& value) {
    return value.isEmpty() ? figure : figure + QStringLiteral(": ") + value;
}

// Shows `text` in a message label named `title` for screen readers: the
// name carries the text, the description the text alone.
inline void ShowSpokenMessage(QLabel* label, const QString& title, const QString& text) {
    label->setText(text);
    label->setAccessibleName(SpokenFigure(title, text));
    label->setAccessibleDescription(text);
}

} // namespace quorvane
