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
