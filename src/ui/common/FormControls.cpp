// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/FormControls.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>

#include "core/NumberText.h"

namespace quorvane {

QLineEdit* NewFormBox(const char* name, const QString& accessibleName, const QString& text,
                      const QString& placeholder, int minimumWidth) {
    auto* box = new QLineEdit(text);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setPlaceholderText(placeholder);
    // The placeholder is read whole, never cut short.
    const int room = box->fontMetrics().horizontalAdvance(placeholder) + 16;
    box->setMinimumWidth(std::max(minimumWidth, room));
    return box;
}

QLabel* NewBuddyCaption(const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

std::optional<double> NumberInBox(const QLineEdit* box, double fallback, char separator) {
    const std::string text = box->text().toStdString();
    if (TrimBlanks(text).empty())
        return fallback;
    return ParseNumericText(text, separator);
}

QString FixedNumberText(double value, int decimals, char separator) {
    return QString::fromStdString(FixedDecimalsText(value, decimals, separator));
}

QString ShortNumberText(double value, int decimals, char separator) {
    return QString::fromStdString(ShortDecimalsText(value, decimals, separator));
}

} // namespace quorvane
