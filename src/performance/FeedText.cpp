// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/FeedText.h"

#include <cmath>

#include "performance/PerformanceInputs.h"

namespace quorvane::performance {

std::string FeedText(const DishBudget& b, char sep, std::string_view pattern,
                     std::string_view degrees) {
    std::string n = std::string(pattern) + ", n = " + FixedNumber(b.feed.n, 2, sep);
    switch (b.inputs.feed) {
    case FeedChoice::Best:
        return n + " (the best for this dish)";
    case FeedChoice::Exponent:
        return n;
    case FeedChoice::TaperAtAngle:
        return n + " (" + ShortNumber(-std::abs(b.inputs.feedTaperDb), 4, sep) + " dB at " +
               ShortNumber(b.inputs.feedTaperAngle, 4, sep) + std::string(degrees) + ")";
    }
    return n;
}

} // namespace quorvane::performance
