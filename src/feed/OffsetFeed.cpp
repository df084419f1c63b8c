// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feed/OffsetFeed.h"

#include <cmath>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "feed/FeedMath.h"

namespace quorvane::feed {

using namespace quorvane::checked;

std::optional<FeedMessage> CheckOffsetTexts(const OffsetTexts& texts, char separator) {
    const std::string caption = "Please Enter Numeric Values Only";
    struct Check {
        const std::string* text;
        int box;
        const char* field;
        const char* name;
    };
    const Check checks[] = {
        {&texts.frequency, kOffsetFrequency, "freq", "Frequency"},
        {&texts.largeAxis, kOffsetLargeAxis, "large", "Large Axis"},
        {&texts.smallAxis, kOffsetSmallAxis, "small", "Small Axis"},
        {&texts.depth, kOffsetDepth, "depth", "Depth"},
        {&texts.deepestPosition, kOffsetDeepestPosition, "deepest",
         "Distance of deepest pt from bottom edge of lg axis"},
    };
    for (const auto& c : checks) {
        if (!IsNumericText(*c.text, separator))
            return FeedRefusal(c.field,
                               std::string("A Non-Numeric Value was entered in the ") + c.name +
                                   " Textbox",
                               caption, c.box, false);
    }
    if (*ParseNumericText(texts.largeAxis, separator) <
        *ParseNumericText(texts.smallAxis, separator))
        return FeedRefusal("large",
                           "You entered a smaller value for the Large Axis than for the Small Axis",
                           "Please Check the Entries for Lg and Sm Axes", -1, false);
    return std::nullopt;
}

OffsetSearch SearchOffsetParabola(double largeAxis, double smallAxis, double depth,
                                  double deepestPosition, SearchLimits limits) {
    const double A = largeAxis, B = smallAxis, d = depth, p = deepestPosition;
    OffsetSearch s;
    s.theta0 = ArcSin(Div(B, A));
    s.step = kSearchFirstStep;
    s.theta = kSearchStartFactor * s.theta0;
    double m = 0; // h of the previous iteration
    for (;;) {
        ++s.iterations;
        // Sums and products cannot turn an infinity or a NaN back into a
        // finite value, so one check after them catches every overflow the
        // step-by-step checks would; the divisions keep their own checks.
        const double ct = std::cos(s.theta), st = std::sin(s.theta);
        s.x1 = p * ct - d * st;
        s.y1 = p * st + d * ct;
        s.x2 = A * ct;
        s.y2 = A * st;
        const double H = 8.0 * s.x1 * s.y2 - 8.0 * s.x2 * s.y1;
        const double I = s.y1 * s.y1 * 2.0 * s.y2 - s.y2 * s.y2 * 2.0 * s.y1;
        const double J = s.y2 * s.y2 * 4.0 * s.x1 - s.y1 * s.y1 * 4.0 * s.x2;
        if (!(std::isfinite(H) && std::isfinite(I) && std::isfinite(J)))
            RaiseOverflow();
        s.focalLength = Div(I, H);
        s.h = Div(-J, H);
        s.k = Div(Mul(s.h, s.h), Mul(4.0, s.focalLength));
        if (s.h == m) {
            s.stop = SearchStop::Unchanged;
            break;
        }
        if (s.h > limits.tolerance) {
            s.theta = Add(s.theta, s.step);
        } else if (s.h < -limits.tolerance) {
            s.theta = Sub(s.theta, s.step);
            s.step *= 0.5;
        } else {
            s.stop = SearchStop::WithinTolerance;
            break;
        }
        if (s.iterations > limits.iterationLimit) {
            s.stop = SearchStop::IterationLimit;
            break;
        }
        m = s.h;
    }
    return s;
}

namespace {

std::string Fixed(double v, char sep) {
    return FormatFixed00(v, sep);
}

} // namespace

OffsetFeedValues CalculateOffsetFeed(double frequency, double largeAxis, double smallAxis,
                                     double depth, double deepestPosition, bool inches,
                                     double& feedFOverD, char separator) {
    OffsetFeedValues v;
    feedFOverD = 0; // cleared before anything can fail
    v.unitLabel = inches ? "in" : "mm";
    v.unitFactor = inches ? 25.4 : 1.0;
    const double u = v.unitFactor;
    const std::string& unit = v.unitLabel;
    try {
        v.frequency = frequency;
        v.wavelength = WavelengthMm(frequency);
        const double A = Mul(largeAxis, u), B = Mul(smallAxis, u), d = Mul(depth, u),
                     p = Mul(deepestPosition, u);
        v.search = SearchOffsetParabola(A, B, d, p);
        const OffsetSearch& s = v.search;
        const double F = s.focalLength, h = s.h, k = s.k;

        v.fullDiameter = Mul(2.0, Add(s.y2, h));
        feedFOverD = Div(F, Mul(2.0, Add(s.y2, h)));

        std::string t =
            "The Focal Length is " + Fixed(Div(F, u), separator) + " " + unit + ".\r\n\r\n";
        t += "This offset reflector is a section of a full parabola with a diameter of " +
             Fixed(Div(v.fullDiameter, u), separator) + " " + unit + " ";
        if (h < 1) {
            t += "whose vertex is at the bottom edge of the offset reflector. "
                 "The full parabola has an f/D = " +
                 Fixed(feedFOverD, separator);
        } else {
            t += "whose vertex is " + Fixed(Div(k, u), separator) + " " + unit + " behind and " +
                 Fixed(Div(h, u), separator) + " " + unit +
                 " below the bottom edge of the offset reflector. The full parabola has an f/D = " +
                 Fixed(feedFOverD, separator);
        }
        t += ", which determines criticality of focal length.\r\n\r\n";

        v.psi1 = Atan2(h, Sub(F, k));
        v.rho1 = Div(Sub(F, k), std::cos(v.psi1));
        v.psi2 = Atan2(s.y2, Sub(F, s.x2));
        v.rho2 = Div(s.y2, std::sin(v.psi2));
        v.psiM = Add(v.psi1, Mul(0.5, Sub(v.psi2, v.psi1)));
        v.rM = Div(Mul(2.0, F), Add(1.0, std::cos(v.psiM)));
        v.psiL = Sub(v.psi2, v.psi1);
        v.psiS = Mul(2.0, Atan2(Div(B, 2.0), Sub(v.rM, d)));

        t += "The focal point of the dish is " + Fixed(Div(v.rho1, u), separator) + " " + unit +
             " from the bottom edge of the reflector and " + Fixed(Div(v.rho2, u), separator) +
             " " + unit + " from the top edge of the reflector.\r\n\r\n";
        t +=
            "For operation with the main beam on the horizon with the feed at the bottom, the dish "
            "must be tilted forward so that the large axis is " +
            Fixed(Degrees(s.theta), separator) + " degrees above horizontal.\r\n\r\n";
        t += "Illumination angle for feed = " + Fixed(Degrees(v.psiL), separator) +
             " degrees on the large axis and " + Fixed(Degrees(v.psiS), separator) +
             " degrees on the small axis. ";

        v.equivalentFOverD = Div(v.rM, B);
        v.rS = Div(Mul(2.0, v.rM), Add(1.0, std::cos(v.psiS / 2)));
        v.attenuation = Mul(20.0, Log10(Div(v.rS, v.rM)));
        v.taper = Sub(10.0, v.attenuation);
        v.beamwidth = Mul(v.psiS, Sqrt(Div(3.0, v.taper)));
        t += "A feedhorn with a 3 dB beamwidth of " + Fixed(Degrees(v.beamwidth), separator) +
             " degrees is needed, equivalent to the feed for a conventional dish with f/D = " +
             Fixed(v.equivalentFOverD, separator) + ".";

        const double area = Mul(Mul(kPi, Mul(0.5, B)), Mul(0.5, B));
        const double lambda2 = Mul(v.wavelength, v.wavelength);
        v.gain50 = Mul(10.0, Log10(Div(Mul(Mul(Mul(0.5, area), 4.0), kPi), lambda2)));
        t += "\r\n\r\nGain at 50% efficiency = " + Fixed(v.gain50, separator) + " dBi.";
        v.gain60 = Mul(10.0, Log10(Div(Mul(Mul(Mul(0.6, area), 4.0), kPi), lambda2)));
        t += "If you do really well, you might get 60% efficiency for a gain = " +
             Fixed(v.gain60, separator) + " dBi.";
        v.resultText = std::move(t);
    } catch (const RuntimeError& e) {
        throw RuntimeError(e.Number(), e.Description() + kOffsetVerifySuffix, "btnCalc_Click");
    }
    return v;
}

OffsetFeedOutcome RunOffsetFeed(const OffsetTexts& texts, bool inches, double& feedFOverD,
                                char separator) {
    OffsetFeedOutcome out;
    out.refusal = CheckOffsetTexts(texts, separator);
    if (out.refusal)
        return out;
    auto num = [&](const std::string& t) { return *ParseNumericText(t, separator); };
    out.values = CalculateOffsetFeed(num(texts.frequency), num(texts.largeAxis),
                                     num(texts.smallAxis), num(texts.depth),
                                     num(texts.deepestPosition), inches, feedFOverD, separator);
    return out;
}

OffsetAnnotationTexts MakeOffsetAnnotationTexts(const OffsetFeedValues& v, char separator) {
    OffsetAnnotationTexts a;
    a.topDistance =
        "--- " + FormatFixed00(Div(v.rho2, v.unitFactor), separator) + " " + v.unitLabel;
    a.bottomDistance =
        "--- " + FormatFixed00(Div(v.rho1, v.unitFactor), separator) + " " + v.unitLabel;
    a.lean = FormatFixed0(Sub(90.0, Degrees(v.search.theta)), separator) + " degrees";
    return a;
}

} // namespace quorvane::feed
