// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of the windows laid out with Qt's layouts (the Tools
// windows): a named text box, its caption, the number typed in it and the
// numbers they show.
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace quorvane {

// A text box named `name` (tests and settings find it by it) with a screen
// reader's name; at least `minimumWidth` pixels wide and wide enough to show
// its placeholder whole.
QLineEdit* NewFormBox(const char* name, const QString& accessibleName, const QString& text = {},
                      const QString& placeholder = {}, int minimumWidth = 90);

// A caption whose mnemonic moves the focus to `buddy`.
QLabel* NewBuddyCaption(const QString& caption, QWidget* buddy);

// The number in `box` read with the decimal separator `separator`;
// `fallback` for an empty (or blank) box, nullopt for a text that is no number.
std::optional<double> NumberInBox(const QLineEdit* box, double fallback, char separator);

// A figure for a label, a table or a plot, with exactly `decimals` decimals
// and the user's separator (the program's one fixed-decimals writer).
QString FixedNumberText(double value, int decimals, char separator);
// The same with trailing zeros dropped ("0.5", "20").
QString ShortNumberText(double value, int decimals, char separator);

} // namespace quorvane
