// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls every window builds, placed in twips (see Twips.h) and named
// with the object names tests and settings find them by.
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quorvane {

// A label; a rectangle without a width sizes it to its caption at the
// rectangle's top-left corner. A rectangle too low for the caption's line
// grows downwards, so that descenders are not cut.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, QRect twips);

// Grows `label` downwards, keeping its top and width, until its caption fits
// (every line of a word-wrapped one).
void FitLabelHeight(QLabel* label);

// A text box taking at most kMaxInputTextLength characters. A `caption` label becomes its buddy and
// gives it its accessible name.
QLineEdit* NewTextBox(QWidget* parent, const char* name, QRect twips, QLabel* caption = nullptr);

// An option button, at least as wide as its caption.
QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption, QRect twips);

// Moves `right` to the right when `left` (an option grown to its caption)
// reaches it, so that a small gap stays between the two.
void KeepClearOf(const QWidget* left, QWidget* right);

// What Enter does while a push button has the focus.
enum class FocusedEnter {
    PressesThisButton,   // as on a dialog
    PressesDefaultButton // the window's default button takes every Enter
};

// A push button; a tip becomes its tooltip and its accessible description.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& tip, QRect twips, FocusedEnter enter);

} // namespace quorvane
