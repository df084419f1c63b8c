// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A refused input of a feed calculator: the program's one refusal (the
// field by its command-line name, the message) with what the calculator's
// message box shows besides (OK button, no icon): its caption and the box
// that then gets the focus.
#include <string>
#include <utility>

#include "core/Refusal.h"

namespace quorvane::feed {

struct FeedMessage : Refusal {
    std::string caption;
    int box = -1;           // index of the box in the calculator's own order; -1: focus stays
    bool selectAll = false; // the box's whole text is selected as well
};

// The message `text` about `field` ("freq", "diameter", "large"…; empty for
// none), shown under `caption`; `box` and `selectAll` as above.
inline FeedMessage FeedRefusal(std::string field, std::string text, std::string caption, int box,
                               bool selectAll) {
    FeedMessage m;
    m.field = std::move(field);
    m.message = std::move(text);
    m.caption = std::move(caption);
    m.box = box;
    m.selectAll = selectAll;
    return m;
}

} // namespace quorvane::feed
