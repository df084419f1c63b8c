// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random bytes fed to both readers, a bounded number of times with fixed
// seeds: they never crash or loop, fail only in the stated ways, and what
// they accept reads back the same after writing it again.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/RuntimeError.h"
#include "settings/ConfigsFile.h"
#include "settings/InputValuesFile.h"

using namespace quorvane;

namespace {

constexpr int kRounds = 20000;

// A run of pieces weighted towards what the readers look at (line ends,
// tabs, blanks, signs, numbers near the 32-bit limits), with any byte value
// now and then.
std::string RandomBytes(std::mt19937& rng) {
    static const char* const kPieces[] = {
        "\r\n",       "\r\n",        "\r\n",        "\t",      "\t",  " ",     "  ",
        "-",          "+",           "0",           "7",       "255", "65280", "2147483647",
        "2147483648", "-2147483649", "99999999999", "1e3",     "1.5", ",",     "x",
        "\n",         "\r",          "\xE9",        "Diameter"};
    std::uniform_int_distribution<int> count(0, 16);
    std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> rawByte(0, 255);
    std::uniform_int_distribution<int> coin(0, 4);
    std::string bytes;
    for (int n = count(rng); n > 0; --n) {
        if (coin(rng) == 0)
            bytes += static_cast<char>(rawByte(rng));
        else
            bytes += kPieces[piece(rng)];
    }
    return bytes;
}

} // namespace

TEST(SettingsFuzz, ConfigsReaderFailsOnlyAsStated) {
    const std::set<int> stated = {errors::kSubscriptOutOfRange, errors::kTypeMismatch,
                                  errors::kOverflow};
    std::mt19937 rng(20240613);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string bytes = RandomBytes(rng);
        std::int32_t fg = kDefaultForegroundColor, bg = kDefaultBackgroundColor;
        try {
            ReadConfigs(bytes, fg, bg);
        } catch (const RuntimeError& e) {
            ASSERT_TRUE(stated.count(e.Number()))
                << e.Number() << " for " << ::testing::PrintToString(bytes);
            continue;
        }
        ++accepted;
        std::int32_t fg2 = 0, bg2 = 0;
        ReadConfigs(FormatConfigs(fg, bg), fg2, bg2);
        ASSERT_EQ(fg2, fg) << ::testing::PrintToString(bytes);
        ASSERT_EQ(bg2, bg) << ::testing::PrintToString(bytes);
    }
    EXPECT_GT(accepted, 0); // the generator does reach the success path
}

TEST(SettingsFuzz, InputValuesReaderFailsOnlyAsStated) {
    std::mt19937 rng(7051);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string bytes = RandomBytes(rng);
        std::vector<std::string> values;
        auto put = [&](int k, std::string v) {
            ASSERT_EQ(k, static_cast<int>(values.size()));
            values.push_back(std::move(v));
        };
        try {
            ReadInputValues(bytes, put);
        } catch (const RuntimeError& e) {
            ASSERT_EQ(e.Number(), errors::kSubscriptOutOfRange) << ::testing::PrintToString(bytes);
            ASSERT_LT(values.size(), 3u);
            continue;
        }
        ++accepted;
        ASSERT_EQ(values.size(), 3u);
        for (const auto& v : values) {
            ASSERT_EQ(v.find('\t'), std::string::npos);
            ASSERT_EQ(v.find("\r\n"), std::string::npos);
        }
    }
    EXPECT_GT(accepted, 0);
}
