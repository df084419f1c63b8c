// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The web pages of the websites panel: 42 entries, each a title, the page's
// address, and the place of its link label on the panel (twips from the
// panel's top-left corner). The table is fixed data; LoadWebSites copies the
// titles onto the panel's labels once, at start-up.
#include <QString>
#include <array>

namespace quorvane::links {

struct WebSite {
    const char* title;
    const char* address;
    int leftTwips;
    int topTwips;
};

inline constexpr int kWebSiteCount = 42;

// The whole table, indexed 0 to 41.
const std::array<WebSite, kWebSiteCount>& WebSites();

// The index of the one link drawn in red.
inline constexpr int kHighlightedSite = 25;

// Shows `address` in the desktop's web browser. A page that cannot be shown
// is not reported: without a browser a click simply has no effect.
void OpenWebSite(const QString& address);

} // namespace quorvane::links
