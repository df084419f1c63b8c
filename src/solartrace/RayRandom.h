// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The trace's random numbers: xoshiro256+ (Blackman and Vigna, "Scrambled
// linear pseudorandom number generators", ACM TOMS 47(4), 2021), seeded by
// splitmix64. Every block of rays has a generator of its own, seeded from
// the trace's seed and the block's number, so a seed gives the same rays
// whatever the number of threads.
#include <cstdint>

namespace quorvane::solartrace {

inline std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class RayRandom {
public:
    RayRandom(std::uint64_t seed, std::uint64_t block) {
        std::uint64_t s = seed ^ (block * 0xD1B54A32D192ED03ull);
        for (auto& word : s_)
            word = SplitMix64(s);
    }

    // Uniform in [0, 1), 53 bits.
    double Uniform() {
        ++draws_;
        const std::uint64_t result = s_[0] + s_[3];
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = (s_[3] << 45) | (s_[3] >> 19);
        return static_cast<double>(result >> 11) * 0x1.0p-53;
    }

    // Uniform in (-1, 1).
    double Signed() { return 2.0 * Uniform() - 1.0; }

    // How many uniform numbers were drawn.
    std::uint64_t Draws() const { return draws_; }

private:
    std::uint64_t s_[4];
    std::uint64_t draws_ = 0;
};

} // namespace quorvane::solartrace
