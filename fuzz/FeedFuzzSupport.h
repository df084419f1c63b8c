// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the feed calculation targets share: reading the fuzzer's bytes as
// numbers or texts, and the checks every result text must pass.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/RuntimeError.h"

namespace quorvane::fuzzing {

// The input after its flag byte.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // The next eight bytes as a finite double (anything else becomes a
    // value the fuzzer can still steer: the bits with the exponent cleared).
    double Number() {
        std::uint64_t bits = 0;
        const std::size_t n = size_ - at_ < 8 ? size_ - at_ : 8;
        std::memcpy(&bits, data_ + at_, n);
        at_ += n;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) {
            bits &= ~(std::uint64_t(0x7FF) << 52);
            std::memcpy(&v, &bits, sizeof v);
        }
        return v;
    }

    // The rest split at newlines into `count` texts (missing ones empty).
    std::vector<std::string> Texts(std::size_t count) {
        std::vector<std::string> texts(count);
        std::size_t k = 0;
        for (; at_ < size_; ++at_) {
            const char c = static_cast<char>(data_[at_]);
            if (c == '\n' && k + 1 < count)
                ++k;
            else
                texts[k] += c;
        }
        return texts;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// No infinity or NaN in any spelling.
inline void CheckText(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos)
        std::abort();
}

inline void CheckFinite(double v) {
    if (!std::isfinite(v))
        std::abort();
}

// An arithmetic failure: a stated number, the window's closing words.
inline void CheckFailure(const RuntimeError& e, std::string_view suffix) {
    static const std::set<int> kNumbers = {errors::kInvalidArgument, errors::kOverflow,
                                           errors::kDivisionByZero};
    if (!kNumbers.count(e.Number()))
        std::abort();
    const std::string& d = e.Description();
    if (d.size() <= suffix.size() ||
        d.compare(d.size() - suffix.size(), suffix.size(), suffix) != 0)
        std::abort();
}

} // namespace quorvane::fuzzing
