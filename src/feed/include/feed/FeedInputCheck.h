// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A refused input of a feed calculator: the message box to show (OK button,
// no icon) and the box that then gets the focus.
#include <string>

namespace quorvane::feed {

struct FeedMessage {
    std::string text;
    std::string caption;
    int box = -1;           // index of the box in the calculator's own order; -1: focus stays
    bool selectAll = false; // the box's whole text is selected as well
};

} // namespace quorvane::feed
