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
// rectangle's top-left corner.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, QRect twips);

// A text box taking at most kMaxInputTextLength characters. A `caption` label becomes its buddy and
// gives it its accessible name.
QLineEdit* NewTextBox(QWidget* parent, const char* name, QRect twips, QLabel* caption = nullptr);

// An option button, at least as wide as its caption.
QRadioButton* NewOption(QWidget* parent, const char* name, const QString& caption, QRect twips);

// What Enter does while a push button has the focus.
enum class FocusedEnter {
    PressesThisButton,   // as on a dialog
    PressesDefaultButton // the window's default button takes every Enter
};

// A push button; a tip becomes its tooltip and its accessible description.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& tip, QRect twips, FocusedEnter enter);

} // namespace quorvane
