// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solartrace/RadialHistogram.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane::solartrace {

void RadialHistogram::Accumulate() {
    below_.assign(counts_.size() + 1, 0);
    for (std::size_t i = 0; i < counts_.size(); ++i)
        below_[i + 1] = below_[i] + counts_[i];
}

double RadialHistogram::CountWithin(double distance) const {
    if (!(distance > 0))
        return 0.0;
    const std::size_t bin = BinOf(static_cast<float>(distance));
    if (bin + 1 >= counts_.size())
        return static_cast<double>(below_.back());
    const double low = LowerEdge(bin), high = LowerEdge(bin + 1);
    const double part = std::clamp((distance - low) / (high - low), 0.0, 1.0);
    return static_cast<double>(below_[bin]) + part * counts_[bin];
}

double RadialHistogram::DistanceHolding(double count) const {
    if (count > static_cast<double>(below_.back()))
        return std::numeric_limits<double>::infinity();
    // The first bin whose end holds `count`.
    const auto end = std::lower_bound(below_.begin() + 1, below_.end(),
                                      static_cast<std::uint64_t>(std::ceil(count)));
    const auto bin = static_cast<std::size_t>(end - below_.begin() - 1);
    if (bin + 1 >= counts_.size())
        return std::numeric_limits<double>::infinity();
    const double low = LowerEdge(bin), high = LowerEdge(bin + 1);
    const double inside =
        counts_[bin] ? (count - static_cast<double>(below_[bin])) / counts_[bin] : 1;
    return low + std::clamp(inside, 0.0, 1.0) * (high - low);
}

} // namespace quorvane::solartrace
