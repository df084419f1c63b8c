// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Counts of positive values (the squared distances of crossings from the
// axis, mm^2) in bins of equal relative width: the bin of a value is read
// from the top bits of its single-precision pattern (its exponent and the
// first 8 bits of its mantissa), so every bin is at most 0.4 % of its value
// wide (0.2 % of the distance), from 2^-10 to 10^12 mm^2 (a distance of
// 0.03 mm to 1 km; nearer counts in the first bin, farther in the last).
// Shares and quantiles read from it are interpolated within a bin. Counts are
// whole numbers, so histograms of different threads add up to the same
// figures in any order.
#include <bit>
#include <cstdint>
#include <vector>

namespace quorvane::solartrace {

class RadialHistogram {
public:
    RadialHistogram() : counts_(kBins, 0) {}

    void Add(float distance) { ++counts_[BinOf(distance)]; }
    void AddAll(const RadialHistogram& other) {
        for (std::size_t i = 0; i < counts_.size(); ++i)
            counts_[i] += other.counts_[i];
    }

    // Sums the counts up; the queries below read those sums.
    void Accumulate();

    // How many values are at most `distance`.
    double CountWithin(double distance) const;
    // The smallest value at or below which `count` values lie (infinite
    // when fewer are counted).
    double DistanceHolding(double count) const;

private:
    static constexpr int kShift = 15;                                // keeps 8 mantissa bits
    static constexpr std::uint32_t kLowest = 0x3A800000u >> kShift;  // 2^-10
    static constexpr std::uint32_t kHighest = 0x5368D4A5u >> kShift; // 1e12
    static constexpr std::size_t kBins = kHighest - kLowest + 1;

    static std::size_t BinOf(float distance) {
        const std::uint32_t key = std::bit_cast<std::uint32_t>(distance) >> kShift;
        if (key <= kLowest)
            return 0;
        return key >= kHighest ? kBins - 1 : key - kLowest;
    }
    static double LowerEdge(std::size_t bin) {
        return bin == 0 ? 0.0
                        : std::bit_cast<float>(static_cast<std::uint32_t>(bin + kLowest) << kShift);
    }

    std::vector<std::uint32_t> counts_;
    std::vector<std::uint64_t> below_; // distances in the bins before each, and the total
};

} // namespace quorvane::solartrace
