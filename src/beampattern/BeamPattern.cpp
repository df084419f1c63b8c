// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "beampattern/BeamPattern.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "performance/Illumination.h"

namespace quorvane::beampattern {

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The error bound of the J0 approximations.
constexpr double kBesselError = 5e-8;

// The first angle past `from` (stepping by `step`, up to `limit`) where
// `above` turns false, found to 1e-9 degree; NaN when it never does.
template <typename F> double Crossing(const F& above, double from, double step, double limit) {
    double low = from;
    for (double a = from + step; a <= limit + 1e-12; a += step) {
        if (!above(a)) {
            double high = a;
            while (high - low > 1e-10)
                ((above(0.5 * (low + high))) ? low : high) = 0.5 * (low + high);
            return 0.5 * (low + high);
        }
        low = a;
    }
    return kNaN;
}

// The extremum of f in [a, b] by golden sections (smallest, or largest when
// `largest`), to 1e-10 degree.
template <typename F> double Golden(const F& f, double a, double b, bool largest) {
    const double r = 0.5 * (std::sqrt(5.0) - 1.0);
    auto better = [&](double x, double y) { return largest ? f(x) > f(y) : f(x) < f(y); };
    double c = b - r * (b - a), d = a + r * (b - a);
    while (b - a > 1e-10) {
        if (better(c, d))
            b = d;
        else
            a = c;
        c = b - r * (b - a);
        d = a + r * (b - a);
    }
    return 0.5 * (a + b);
}

std::optional<Refusal> CheckExtras(const PatternRequest& r, double diameterMm) {
    auto finite = [](double v) { return std::isfinite(v); };
    if (r.strutCount < 0 || r.strutCount > 64)
        return Refusal{"strut_count", "The number of struts must be from 0 to 64.", 0, 64};
    const double width = r.strutWidth.Millimetres();
    if (!finite(width) || width < 0 || width * std::max(r.strutCount, 1) >= diameterMm)
        return Refusal{"strut_width",
                       "The struts' width must be from 0 to less than the diameter over the "
                       "number of struts.",
                       0, std::nullopt};
    const double opening = r.meshOpening.Millimetres();
    const double wire = r.meshWire.Millimetres();
    if (!finite(opening) || opening < 0 || opening >= diameterMm)
        return Refusal{"mesh_opening",
                       "The mesh opening must be from 0 (a solid surface) to less than the "
                       "diameter.",
                       0, std::nullopt};
    if (opening > 0 && (!finite(r.meshWire.value) || wire <= 0))
        return Refusal{"mesh_wire", "A mesh needs a wire diameter above 0.", 0, std::nullopt};
    if (opening > 0 && !(wire < diameterMm))
        return Refusal{"mesh_wire",
                       "The mesh's wire diameter must be above 0 and less than the diameter.", 0,
                       r.dish.diameter};
    if (!finite(r.toAngle) || r.toAngle < 0 || r.toAngle > 180)
        return Refusal{"to_angle", "The pattern's last angle must be from 0 to 180 degrees.", 0,
                       180};
    if (!finite(r.step) || r.step < 0 || r.step > 180)
        return Refusal{"step", "The pattern's step must be from 0 to 180 degrees.", 0, 180};
    if (!finite(r.meshLossLimit) || std::abs(r.meshLossLimit) > 100)
        return Refusal{"mesh_loss", "The mesh loss allowed must be from 0 to 100 dB.", 0, 100};
    if (!finite(r.ruzeLossLimit) || std::abs(r.ruzeLossLimit) > 100)
        return Refusal{"ruze_loss", "The surface loss allowed must be from 0 to 100 dB.", 0, 100};
    return std::nullopt;
}

} // namespace

Aperture ApertureOf(const performance::DishBudget& b) {
    const auto& in = b.inputs;
    return DishAperture(b.fOverD, b.feed.n, in.blockage / in.diameter, in.defocus / b.wavelength,
                        in.diameter / b.wavelength);
}

PatternMetrics MetricsOf(const FarField& field, double diameterWavelengths) {
    PatternMetrics m;
    auto power = [&](double a) { return field.RelativePower(a); };
    auto amplitude = [&](double a) { return std::sqrt(field.RelativePower(a)); };
    // A twentieth of lambda / D (in radians): a sixtieth of the main lobe.
    const double step = std::min(0.05 / diameterWavelengths * 180.0 / kPi, 0.5);
    const double limit = field.Widest();
    const double half = Crossing([&](double a) { return power(a) >= 0.5; }, 0, step, limit);
    const double tenth = Crossing([&](double a) { return power(a) >= 0.1; }, 0, step, limit);
    m.beamwidth3db = 2 * half;
    m.beamwidth10db = 2 * tenth;
    m.firstNull = kNaN;
    m.firstSidelobeDb = kNaN;
    if (!std::isfinite(tenth))
        return m;
    // Down the main lobe to where the power turns up: the first null.
    double a = tenth;
    double previous = power(a);
    double nullAngle = kNaN;
    for (a += step; a <= limit; a += step) {
        const double p = power(a);
        if (p > previous) {
            nullAngle = Golden(amplitude, std::max(tenth, a - 2 * step), a, false);
            break;
        }
        previous = p;
    }
    if (!std::isfinite(nullAngle))
        return m;
    m.firstNull = nullAngle;
    // Up the first sidelobe to where it turns down.
    previous = power(nullAngle);
    for (a = nullAngle + step; a <= limit; a += step) {
        const double p = power(a);
        if (p < previous) {
            const double top = Golden(power, std::max(nullAngle, a - 2 * step), a, true);
            m.firstSidelobeDb = 10 * std::log10(std::max(power(top), 1e-30));
            break;
        }
        previous = p;
    }
    return m;
}

Aperture DishAperture(double fOverD, double n, double blockageRatio, double defocusWavelengths,
                      double diameterWavelengths) {
    Aperture ap;
    auto feedAngle = [fOverD](double t) { return 2.0 * std::atan(t / (4.0 * fOverD)); };
    // The feed's field cos^(n/2)(theta) over its path 2 f / (1 + cos theta),
    // relative to the centre's: cos^(n/2)(theta) cos^2(theta / 2).
    ap.amplitude = [n, feedAngle](double t) {
        const double theta = feedAngle(t);
        const double half = std::cos(theta / 2);
        return std::pow(std::cos(theta), 0.5 * n) * half * half;
    };
    if (defocusWavelengths != 0)
        ap.phase = [defocusWavelengths, feedAngle](double t) {
            return 2 * kPi * defocusWavelengths * (1.0 - std::cos(feedAngle(t)));
        };
    ap.inner = blockageRatio;
    ap.diameterWavelengths = diameterWavelengths;
    // Where cos^(n/2)(theta) falls below 1e-300 (exp(-690.8)): a narrow
    // feed lights a spot, which the quadrature must see.
    const double edge = std::acos(std::exp(-2 * 690.8 / n));
    ap.extent = std::min(1.0, 4.0 * fOverD * std::tan(edge / 2));
    return ap;
}

PatternMetrics BeamMetrics(const performance::DishBudget& b) {
    const Aperture ap = ApertureOf(b);
    // The first sidelobe lies within a few rule-of-thumb beamwidths; a
    // probe that reaches twelve of them is a fraction of the work of one to
    // 90 degrees, which is the fallback.
    // A narrow feed's lit spot, not the whole dish, sets the beam's scale:
    // the search steps by its width (the whole dish for ordinary feeds).
    const double lit = ap.diameterWavelengths * ap.extent;
    PatternMetrics m = MetricsOf(FarField(ap, 12 * b.beamwidth), lit);
    if (!std::isfinite(m.firstSidelobeDb) && 12 * b.beamwidth < 90)
        m = MetricsOf(FarField(ap, 90), lit);
    return m;
}

Outcome<PatternResult> CalculatePattern(const PatternRequest& r, char separator) {
    const auto budget = performance::CalculateBudget(r.dish, separator);
    if (!budget)
        return budget.Why();
    const Length diameter{r.dish.diameter, r.dish.unit};
    if (auto refusal = CheckExtras(r, diameter.Millimetres()))
        return *refusal;

    PatternResult out;
    out.budget = *budget;
    const performance::DishBudget& b = out.budget;
    const double dl = r.dish.diameter / b.wavelength;
    out.ruleOfThumbBeamwidth = b.beamwidth;

    const Aperture ap = ApertureOf(b);
    // The metrics first (they set the default range and step), then the
    // pattern over the range asked for.
    out.metrics = BeamMetrics(b);
    const double hpbw =
        std::isfinite(out.metrics.beamwidth3db) ? out.metrics.beamwidth3db : b.beamwidth;
    const double to = r.toAngle > 0 ? r.toAngle : std::min(30 * hpbw, 180.0);
    const double step = r.step > 0 ? r.step : hpbw / 40;
    const double count = std::floor(to / step + 1e-9) + 1;
    if (count > kMostPatternPoints)
        return Refusal{"step",
                       "The step gives more than " + std::to_string(kMostPatternPoints - 1) +
                           " points up to the last angle: choose a larger step.",
                       to / (kMostPatternPoints - 1), std::nullopt};
    // The work: one J0 per quadrature point per angle, the points growing
    // with the half periods of J0 across the aperture at the last angle.
    const double work = 8 * (dl * std::sin(std::min(to, 90.0) * kPi / 180) + 3);
    if (count * work > kMostPatternWork)
        return Refusal{"step",
                       "The pattern would take too long: choose a smaller last angle or a larger "
                       "step.",
                       std::nullopt, std::nullopt};
    const FarField field(ap, to);
    const double peak = std::norm(field.Boresight());
    const int points = static_cast<int>(count);
    out.angles.reserve(static_cast<size_t>(points) + 1);
    out.relativeDb.reserve(out.angles.capacity());
    for (int i = 0; i < points; ++i)
        out.angles.push_back(i * step);
    if (to - out.angles.back() > 1e-9 * step)
        out.angles.push_back(to);
    for (double a : out.angles) {
        const double p = peak > 0 ? std::norm(field.At(a)) / peak : 0.0;
        out.relativeDb.push_back(10 * std::log10(std::max(p, 1e-30)));
    }

    // The gain at boresight from the same integral: the aperture efficiency
    // (n + 1) |F(0)|^2 / (2 (f/D)^2), with the surface loss on top.
    const double fd = b.fOverD;
    const double efficiency = (b.feed.n + 1) * peak / (2 * fd * fd);
    if (!(efficiency > 0 && std::isfinite(efficiency)))
        return Refusal{"",
                       "These inputs give no finite gain at boresight: they lie beyond what "
                       "the pattern can work out.",
                       std::nullopt, std::nullopt};
    out.directivityDbi = b.uniformGainDbi + performance::DbFromEfficiency(efficiency) + b.ruze.db;
    double absolute = 0;
    {
        const FarField plain(Aperture{ap.amplitude, {}, ap.inner, dl}, 0);
        absolute = std::abs(plain.Boresight());
    }
    out.quadratureError = peak > 0 ? kBesselError * absolute / std::sqrt(peak) : 0;

    const double widthInUnit = r.strutWidth.In(diameter.unit);
    out.struts = performance::StrutBlockage(r.strutCount, widthInUnit, r.dish.diameter,
                                            r.dish.focalLength, r.dish.blockage, b.feed.n);
    if (r.meshOpening.value > 0)
        out.mesh = performance::MeshLeakageLoss(r.meshOpening.In(diameter.unit),
                                                r.meshWire.In(diameter.unit), b.wavelength);
    if (out.struts.loss.efficiency == 0)
        return Refusal{"strut_width",
                       "The struts shadow all of the feed's light: give narrower struts or a "
                       "wider feed.",
                       0, std::nullopt};
    out.gainDbi = out.directivityDbi + out.struts.loss.db + out.mesh.db;
    if (r.meshWire.value > 0)
        out.largestMeshOpening = performance::LargestMeshOpening(
            r.meshLossLimit, r.meshWire.In(diameter.unit), b.wavelength);
    out.largestRms = performance::LargestRmsForRuzeLoss(r.ruzeLossLimit, b.wavelength);
    if (-out.mesh.db > performance::kMeshWarningDb)
        out.warnings.push_back("The mesh lets through more than " +
                               performance::ShortNumber(performance::kMeshWarningDb, 1, separator) +
                               " dB of the power: choose a finer mesh.");
    if (!std::isfinite(out.metrics.beamwidth3db))
        out.warnings.push_back("The beam is wider than 180 degrees: the dish is too small for "
                               "this frequency.");
    return out;
}

} // namespace quorvane::beampattern
