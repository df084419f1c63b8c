// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boxes of a Tools window whose texts are kept for the run and in the
// settings, each under a key of its own (the command line's option names):
// a number box keeps its text, a length box what the user typed with its
// unit, a count box its value.
#include <map>
#include <span>
#include <string>

class QLineEdit;
class QSpinBox;

namespace quorvane {

class LengthBoxes;

using KeptChoices = std::map<std::string, std::string>;

// The kept text under `key`; empty when there is none.
std::string KeptText(const KeptChoices& kept, const std::string& key);

struct KeptBox {
    const char* key;
    QLineEdit* box;
    bool isLength; // a box of `lengths`
};

struct KeptCount {
    const char* key;
    QSpinBox* box;
};

// Puts the kept texts back (a box without one keeps its own); a length in
// the unit the boxes show. A count outside its box's range is left out.
void RestoreBoxes(const KeptChoices& kept, std::span<const KeptBox> boxes, LengthBoxes& lengths);
void RestoreCounts(const KeptChoices& kept, std::span<const KeptCount> counts);

void KeepBoxes(KeptChoices& kept, std::span<const KeptBox> boxes, const LengthBoxes& lengths);
void KeepCounts(KeptChoices& kept, std::span<const KeptCount> counts);

// The index of the kept name among `names`, or `otherwise`.
int KeptIndex(const KeptChoices& kept, const std::string& key, std::span<const char* const> names,
              int otherwise);

} // namespace quorvane
