// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/TextCodec.h"

using namespace quorvane;

TEST(TextCodec, Windows1252RoundTrip) {
    EXPECT_EQ(Utf8ToWindows1252("Dish \xC2\xB0 \xE2\x82\xAC x"), "Dish \xB0 \x80 x");
    EXPECT_EQ(Windows1252ToUtf8("\xB0\x80\x93"), "\xC2\xB0\xE2\x82\xAC\xE2\x80\x9C");
    EXPECT_EQ(Utf8ToWindows1252("\xE6\x97\xA5"), "?"); // not in the code page
    EXPECT_EQ(Utf8ToWindows1252("\xFF"), "?");         // broken UTF-8
    std::string all;
    for (int c = 0x20; c < 0x100; ++c)
        if (c < 0x80 || c >= 0xA0)
            all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

// Plain ASCII is copied in runs found eight bytes at a time: a character
// beyond ASCII at every place of a long text, and at both of its ends.
TEST(TextCodec, NonAsciiAtEveryPlaceOfALongText) {
    const std::string plain = "Diameter 100 Depth 10 xyz";
    for (size_t at = 0; at <= plain.size(); ++at) {
        SCOPED_TRACE(at);
        std::string utf8 = plain, expected = plain;
        utf8.insert(at, "\xC2\xB0");
        expected.insert(at, "\xB0");
        EXPECT_EQ(Utf8ToWindows1252(utf8), expected);
        utf8 = plain;
        expected = plain;
        utf8.insert(at, "\xE6\x97\xA5");
        expected.insert(at, "?");
        EXPECT_EQ(Utf8ToWindows1252(utf8), expected);
    }
}
