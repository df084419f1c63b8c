// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The offset-feed calculation and its search over any inputs, as typed
// texts (checks and conversion first) or as any finite numbers: no crash, no
// hang (the search stops at its iteration limit), every refusal one of the
// stated messages, every failure an arithmetic run-time error, and no
// infinity or NaN in the shared f/D, the result text, the drawing's texts or
// the result file.
#include <cstdint>
#include <set>
#include <string>

#include "FeedFuzzSupport.h"
#include "feed/FeedTexts.h"
#include "feed/OffsetFeed.h"

using namespace quorvane;
using namespace quorvane::feed;
using namespace quorvane::fuzzing;

namespace {

const std::set<std::string> kNotNumeric = {
    "A Non-Numeric Value was entered in the Frequency Textbox",
    "A Non-Numeric Value was entered in the Large Axis Textbox",
    "A Non-Numeric Value was entered in the Small Axis Textbox",
    "A Non-Numeric Value was entered in the Depth Textbox",
    "A Non-Numeric Value was entered in the Distance of deepest pt from bottom edge of lg axis "
    "Textbox"};

void CheckRefusal(const FeedMessage& m) {
    if (kNotNumeric.count(m.message)) {
        if (m.caption != "Please Enter Numeric Values Only" || m.box < kOffsetFrequency ||
            m.box > kOffsetDeepestPosition)
            std::abort();
        return;
    }
    if (m.message != "You entered a smaller value for the Large Axis than for the Small Axis" ||
        m.caption != "Please Check the Entries for Lg and Sm Axes")
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint8_t flags = data[0];
    const char separator = (flags & 1) ? ',' : '.';
    const bool inches = flags & 2;
    Bytes in(data + 1, size - 1);

    double feedFOverD = 0.5;
    OffsetFeedValues values;
    try {
        if (flags & 8) {
            const double f = in.Number(), a = in.Number(), b = in.Number(), d = in.Number(),
                         p = in.Number();
            values = CalculateOffsetFeed(f, a, b, d, p, inches, feedFOverD, separator);
        } else {
            const auto t = in.Texts(5);
            OffsetFeedOutcome out =
                RunOffsetFeed({t[0], t[1], t[2], t[3], t[4]}, inches, feedFOverD, separator);
            if (out.refusal) {
                CheckRefusal(*out.refusal);
                return 0;
            }
            values = out.values;
        }
    } catch (const RuntimeError& e) {
        CheckFailure(e, kOffsetVerifySuffix);
        CheckFinite(feedFOverD);
        return 0;
    }
    CheckFinite(feedFOverD);
    if (values.search.iterations > kSearchIterationLimit)
        std::abort();
    for (double v :
         {values.search.theta, values.search.focalLength, values.fullDiameter, values.rho1,
          values.rho2, values.equivalentFOverD, values.beamwidth, values.gain50, values.gain60})
        CheckFinite(v);
    CheckText(values.resultText);
    try {
        const OffsetAnnotationTexts a = MakeOffsetAnnotationTexts(values, separator);
        CheckText(a.topDistance + a.bottomDistance + a.lean);
    } catch (const RuntimeError& e) {
        CheckFailure(e, "");
    }
    OffsetFileFields fields{"f", "a", "b", "d", "p", inches ? "in." : "mm.", values.resultText};
    CheckText(OffsetResultFileBytes(fields));
    return 0;
}
