// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The feed of a budget in words, the same in the text report and the
// window: "<pattern>, n = 2.00", then how n was chosen, " (the best for
// this dish)" or " (-10 dB at 60<degrees>)". Each place names the pattern
// and the degrees its own way: the text report "cos^n feed" and " deg", the
// window's Feed row (whose label already says feed) "cos^n" and a degree sign.
#include <string>
#include <string_view>

#include "performance/DishBudget.h"

namespace quorvane::performance {

std::string FeedText(const DishBudget& budget, char separator, std::string_view pattern,
                     std::string_view degrees);

} // namespace quorvane::performance
