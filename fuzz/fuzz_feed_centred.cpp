// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The centred-feed calculation over any inputs, as typed texts (checks and
// conversion first) or as any finite numbers: no crash, no hang, every
// refusal one of the stated messages, every failure an arithmetic run-time
// error, and no infinity or NaN in the shared values, the result text or
// the result file.
#include <cstdint>
#include <set>
#include <string>

#include "FeedFuzzSupport.h"
#include "feed/CentredFeed.h"
#include "feed/FeedTexts.h"

using namespace quorvane;
using namespace quorvane::feed;
using namespace quorvane::fuzzing;

namespace {

const std::set<std::string> kRefusals = {
    "Non-numeric input for Frequency", "Non-numeric input for Diameter",
    "Non-numeric input for Depth", "Non-numeric input for f/D"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint8_t flags = data[0];
    const char separator = (flags & 1) ? ',' : '.';
    const InputMode mode = (flags & 2) ? InputMode::DiameterFocalRatio : InputMode::DiameterDepth;
    const LengthUnit unit = (flags & 4) ? LengthUnit::Inch : LengthUnit::Millimetre;
    Bytes in(data + 1, size - 1);

    double depth = 7, feedFOverD = 0;
    FeedSharedValues shared{depth, feedFOverD};
    CentredFeedValues values;
    try {
        if (flags & 8) {
            const double f = in.Number(), d = in.Number(), third = in.Number();
            values = CalculateCentredFeed(f, d, third, mode, unit, shared, separator);
        } else {
            const auto t = in.Texts(3);
            CentredFeedOutcome out =
                RunCentredFeed({t[0], t[1], t[2]}, mode, unit, shared, separator);
            if (out.refusal) {
                if (!kRefusals.count(out.refusal->message) ||
                    out.refusal->caption != "Please enter ONLY numeric values" ||
                    out.refusal->box < kCentredFrequency || out.refusal->box > kCentredDepth)
                    std::abort();
                return 0;
            }
            values = out.values;
        }
    } catch (const RuntimeError& e) {
        CheckFailure(e, kCentredVerifySuffix);
        CheckFinite(depth);
        CheckFinite(feedFOverD);
        return 0;
    }
    CheckFinite(depth);
    CheckFinite(feedFOverD);
    for (double v : {values.wavelength, values.focalLength, values.illuminationAngle,
                     values.rimDistance, values.spaceAttenuation, values.desiredTaper,
                     values.beamwidth, values.hornDiameter, values.apertureArea, values.gain})
        CheckFinite(v);
    CheckText(values.resultText);
    CentredFileFields fields{"f",   "d",        CentredUnitLabel(unit),
                             depth, feedFOverD, values.resultText};
    CheckText(CentredResultFileBytes(fields, separator));
    return 0;
}
