// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boxes of a window that hold lengths in the window's one unit. A new
// unit shows every such box converted (3 mm becomes 0.1181 in, never 3 in),
// at least as finely as the user typed it; the calculation takes the exact
// conversion of what was typed, and going back to the unit it was typed in
// brings back the very text. A box the user edits holds a length typed in
// the unit shown. Boxes may hold a list of lengths ("200 350").
#include <QObject>
#include <map>
#include <set>
#include <string>

#include "core/Length.h"

class QLineEdit;

namespace quorvane {

// The text of a length typed in `from`, shown in `to`: with the unit's own
// decimals for makers (as fine as 0.01 mm), more where the typed text was
// finer, trailing zeros dropped ("10" mm -> "0.3937" in). Every number of a
// list is converted; a text with a word that is no number stays as it is.
std::string ShownLengthText(const std::string& text, LengthUnit from, LengthUnit to,
                            char separator);
// The same length in full (the shortest text of the very double), for the
// calculation.
std::string ExactLengthText(const std::string& text, LengthUnit from, LengthUnit to,
                            char separator);

// The one unit the Tools windows share, by its key among the kept choices:
// its symbol. Millimetres when none is kept or the kept one is unknown.
inline constexpr const char* kUnitChoice = "unit";
LengthUnit KeptUnit(const std::map<std::string, std::string>& choices);

class LengthBoxes : public QObject {
    Q_OBJECT

public:
    LengthBoxes(LengthUnit unit, char separator, QObject* parent);

    // A box whose text is typed in the window's unit from now on.
    void Add(QLineEdit* box);
    // A box that holds no length for now (the dish's second box while it
    // holds the f/D): a new unit leaves it alone.
    void SetHoldsLength(const QLineEdit* box, bool holds);
    // A box that holds the main window's number (the dish's diameter or
    // depth): the main window has no unit, and the window's unit says which
    // one its numbers are in, so a new unit takes the very number (the dish
    // of 1000 is 1000 in, not 39.37 in, as it will be the next time the
    // window opens) until the user edits the box; then it converts like
    // every typed length.
    void FollowUnit(const QLineEdit* box);
    // Shows every box in `unit`; no box's textChanged signals the change.
    void SetUnit(LengthUnit unit);
    LengthUnit Unit() const { return unit_; }

    // The box's length for the calculation: the exact conversion while the
    // box shows one, else its text. The text of a box not added here.
    std::string Text(const QLineEdit* box) const;

    // What the box holds as the user typed it, for the settings: the text,
    // a tab and the unit's symbol ("3\tmm").
    std::string Kept(const QLineEdit* box) const;
    // Puts a kept text back, shown in the window's unit; a kept text that
    // is not of that form changes nothing.
    void Restore(QLineEdit* box, const std::string& kept);
    // Fills a box with a text typed in the window's unit (as from the
    // main window), without it counting as the user's edit.
    void Fill(QLineEdit* box, const QString& text);

private:
    struct Typed {
        std::string text;
        LengthUnit unit = LengthUnit::Millimetre;
        QString shown; // the text the box was given for it
    };
    void Show(QLineEdit* box, const Typed& typed);

    LengthUnit unit_;
    char separator_;
    std::map<const QLineEdit*, Typed> typed_;
    std::set<const QLineEdit*> noLength_;
    std::set<const QLineEdit*> following_;
};

} // namespace quorvane
