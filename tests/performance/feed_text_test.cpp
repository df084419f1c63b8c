// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The feed in words: one text for the report and the window, each with its
// own wording of the pattern and the degrees.
#include <gtest/gtest.h>

#include "performance/FeedText.h"

using namespace quorvane::performance;

namespace {

TEST(FeedText, SaysHowTheExponentWasChosen) {
    struct Case {
        FeedChoice feed;
        const char* pattern;
        const char* degrees;
        char separator;
        const char* expected;
    };
    const Case cases[] = {
        {FeedChoice::Best, "cos^n feed", " deg", '.',
         "cos^n feed, n = 2.35 (the best for this dish)"},
        {FeedChoice::Exponent, "cos^n", "\u00b0", ',', "cos^n, n = 2,35"},
        {FeedChoice::TaperAtAngle, "cos^n feed", " deg", '.',
         "cos^n feed, n = 2.35 (-12.5 dB at 62 deg)"},
        // The taper is down whichever sign it was typed with.
        {FeedChoice::TaperAtAngle, "cos^n", "\u00b0", ',',
         "cos^n, n = 2,35 (-12,5 dB at 62\u00b0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        DishBudget b;
        b.inputs.feed = c.feed;
        b.inputs.feedTaperDb = c.separator == ',' ? 12.5 : -12.5;
        b.inputs.feedTaperAngle = 62;
        b.feed.n = 2.349;
        EXPECT_EQ(FeedText(b, c.separator, c.pattern, c.degrees), c.expected);
    }
}

} // namespace
