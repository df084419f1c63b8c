// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/DishBudget.h"

#include "performance/BeamLosses.h"

#include <algorithm>
#include <cmath>

#include "templates/DishRequest.h"

namespace quorvane::performance {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A dish smaller than this many wavelengths is beyond the aperture
// (geometrical optics) model.
constexpr double kSmallestDishWavelengths = 5;

bool Finite(double v) {
    return std::isfinite(v);
}

std::optional<Refusal> CheckDish(const BudgetInputs& in, char sep) {
    if (!Finite(in.diameter) || in.diameter <= 0)
        return Refuse(field::kDiameter, "The diameter must be greater than 0.");
    if (!Finite(in.focalLength) || in.focalLength <= 0)
        return Refuse(field::kFocalRatio, "The f/D must be greater than 0.");
    if (in.focalLength / in.diameter <= kSmallestFeedFOverD)
        return Refuse(field::kFocalRatio,
                      "The f/D must be greater than " + ShortNumber(kSmallestFeedFOverD, 2, sep) +
                          " for the antenna figures: a deeper dish has its rim beside or "
                          "behind the feed, where a cos^n feed sends nothing.");
    return std::nullopt;
}

std::optional<Refusal> CheckFeed(const BudgetInputs& in, char sep) {
    const std::string most = ShortNumber(kLargestFeedExponent, 0, sep);
    switch (in.feed) {
    case FeedChoice::Best:
        return std::nullopt;
    case FeedChoice::Exponent:
        if (!Finite(in.feedExponent) || in.feedExponent < 0 ||
            in.feedExponent > kLargestFeedExponent)
            return Refuse(field::kFeedExponent,
                          "The feed exponent n must be from 0 to " + most + ".", 0.0,
                          kLargestFeedExponent);
        return std::nullopt;
    case FeedChoice::TaperAtAngle:
        if (!Finite(in.feedTaperDb) || std::abs(in.feedTaperDb) > kLargestTaperDb)
            return Refuse(field::kEdgeTaper,
                          "The feed's taper must be from -" + ShortNumber(kLargestTaperDb, 0, sep) +
                              " to " + ShortNumber(kLargestTaperDb, 0, sep) +
                              " dB: 10 dB and -10 dB are the same taper.",
                          -kLargestTaperDb, kLargestTaperDb);
        if (!Finite(in.feedTaperAngle) || in.feedTaperAngle <= 0 || in.feedTaperAngle >= 90)
            return Refuse(field::kTaperAngle,
                          "The angle of the feed's taper must be more than 0 and less than 90 "
                          "degrees.",
                          0.0, 90.0);
        // A tiny angle makes n infinite (no cos^n feed is that narrow).
        if (const double n = FeedExponentForTaper(in.feedTaperDb, in.feedTaperAngle);
            !(n >= 0 && n <= kLargestFeedExponent))
            return Refuse(field::kTaperAngle,
                          "That taper at that angle needs a feed exponent n above " + most +
                              ": give a larger angle or a smaller taper.");
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Refusal> CheckRest(const BudgetInputs& in, char sep) {
    if (!Finite(in.frequencyMhz) || in.frequencyMhz < kLowestFrequencyMhz ||
        in.frequencyMhz > kHighestFrequencyMhz)
        return Refuse(field::kFrequency,
                      "The frequency must be from " + ShortNumber(kLowestFrequencyMhz, 0, sep) +
                          " to " + ShortNumber(kHighestFrequencyMhz, 0, sep) + " MHz.",
                      kLowestFrequencyMhz, kHighestFrequencyMhz);
    const std::string unit = LengthUnitSymbol(in.unit);
    switch (in.surface) {
    case SurfaceChoice::Typed:
        if (!Finite(in.surfaceRms) || in.surfaceRms < 0 || in.surfaceRms > in.diameter)
            return Refuse(field::kSurfaceRms,
                          "The surface RMS error must be from 0 to the diameter (" +
                              ShortNumber(in.diameter, 4, sep) + " " + unit + ").",
                          0.0, in.diameter);
        break;
    case SurfaceChoice::ChordPetals:
        if (in.pieceCount < 3 || in.pieceCount > kLargestPieceCount)
            return Refuse(field::kPieceCount,
                          "The number of petals must be from 3 to " +
                              std::to_string(kLargestPieceCount) + ".",
                          3.0, double(kLargestPieceCount));
        break;
    case SurfaceChoice::StraightSegments:
        if (in.pieceCount < 1 || in.pieceCount > kLargestPieceCount)
            return Refuse(field::kPieceCount,
                          "The number of segments must be from 1 to " +
                              std::to_string(kLargestPieceCount) + ".",
                          1.0, double(kLargestPieceCount));
        break;
    }
    if (!Finite(in.blockage) || in.blockage < 0 || in.blockage >= in.diameter)
        return Refuse(field::kBlockage,
                      "The blockage diameter must be from 0 to less than the dish's diameter (" +
                          ShortNumber(in.diameter, 4, sep) + " " + unit + ").",
                      0.0, in.diameter);
    if (!Finite(in.defocus) || std::abs(in.defocus) >= in.focalLength)
        return Refuse(field::kDefocus,
                      "The feed's offset from the focus must be smaller than the focal length (" +
                          ShortNumber(in.focalLength, 4, sep) + " " + unit + ").",
                      -in.focalLength, in.focalLength);
    return std::nullopt;
}

double FeedExponent(const BudgetInputs& in, const Illumination& best) {
    switch (in.feed) {
    case FeedChoice::Best:
        return best.n;
    case FeedChoice::Exponent:
        return in.feedExponent;
    case FeedChoice::TaperAtAngle:
        return FeedExponentForTaper(in.feedTaperDb, in.feedTaperAngle);
    }
    return best.n;
}

// The first figure of the budget that is not a finite number, by name. An
// efficiency counts by its dB figure: none at all is minus infinity.
std::optional<std::string> FirstNonFiniteFigure(const DishBudget& b) {
    const std::pair<const char*, double> figures[] = {
        {"feed exponent n", b.feed.n},
        {"edge taper", b.feed.edgeTaperDb},
        {"spillover efficiency", DbFromEfficiency(b.feed.spillover)},
        {"taper efficiency", DbFromEfficiency(b.feed.taper)},
        {"aperture efficiency", DbFromEfficiency(b.feed.aperture)},
        {"surface loss", b.ruze.db},
        {"blockage loss", b.blockage.db},
        {"defocus loss", b.defocus.db},
        {"total efficiency", b.totalEfficiency},
        {"gain", b.gainDbi},
        {"half-power beamwidth", b.beamwidth},
        {"effective area", b.effectiveArea},
        {"best feed's exponent n", b.best.n},
        {"best feed's aperture efficiency", DbFromEfficiency(b.best.aperture)},
    };
    for (const auto& [name, value] : figures)
        if (!std::isfinite(value))
            return name;
    return std::nullopt;
}

} // namespace

double GainDbi(double efficiency, double diameter, double wavelength) {
    return DbFromEfficiency(efficiency) + 20.0 * std::log10(kPi * diameter / wavelength);
}

double HalfPowerBeamwidth(double diameter, double wavelength) {
    return kBeamwidthCoefficient * wavelength / diameter;
}

std::vector<double> StraightSegmentRadii(double diameter, int segments) {
    return templates::SegmentEndRadii(diameter, segments);
}

Outcome<DishBudget> CalculateBudget(const BudgetInputs& in, char separator) {
    for (const auto& refusal : {CheckDish(in, separator), CheckFeed(in, separator)})
        if (refusal)
            return *refusal;
    if (auto refusal = CheckRest(in, separator))
        return *refusal;

    DishBudget out;
    out.inputs = in;
    out.fOverD = in.focalLength / in.diameter;
    out.wavelength = Wavelength(in.frequencyMhz, in.unit).value;
    out.best = BestIllumination(out.fOverD);
    out.feed = in.feed == FeedChoice::Best
                   ? out.best
                   : IlluminationFor(out.fOverD, FeedExponent(in, out.best));

    const templates::Dish dish{in.diameter, in.focalLength};
    switch (in.surface) {
    case SurfaceChoice::Typed:
        out.surfaceRms = in.surfaceRms;
        break;
    case SurfaceChoice::ChordPetals:
        out.buildDeviation = templates::ChordPetalDeviation(dish, in.pieceCount);
        out.surfaceRms = out.buildDeviation->rms;
        break;
    case SurfaceChoice::StraightSegments:
        out.buildDeviation =
            templates::SegmentDeviation(dish, StraightSegmentRadii(in.diameter, in.pieceCount));
        out.surfaceRms = out.buildDeviation->rms;
        break;
    }
    out.ruze = RuzeLoss(out.surfaceRms, out.wavelength);
    out.blockage = FieldWeightedBlockageLoss(in.blockage, in.diameter, in.focalLength, out.feed.n);
    out.blockageUniform = BlockageLoss(in.blockage, in.diameter);
    out.defocus = DefocusLoss(in.defocus, out.wavelength, out.feed.n, out.feed.rimHalfAngle);

    const double apertureDb = DbFromEfficiency(out.feed.aperture);
    out.totalLossDb = apertureDb + out.ruze.db + out.blockage.db + out.defocus.db;
    out.totalEfficiency =
        out.feed.aperture * out.ruze.efficiency * out.blockage.efficiency * out.defocus.efficiency;
    out.uniformGainDbi = GainDbi(1.0, in.diameter, out.wavelength);
    out.gainDbi = out.uniformGainDbi + out.totalLossDb;
    out.beamwidth = HalfPowerBeamwidth(in.diameter, out.wavelength);
    out.effectiveArea = out.totalEfficiency * kPi * in.diameter * in.diameter / 4.0;

    if (in.diameter < kSmallestDishWavelengths * out.wavelength)
        out.warnings.push_back("The dish is less than " +
                               ShortNumber(kSmallestDishWavelengths, 0, separator) +
                               " wavelengths across: the gain and beamwidth are rough estimates.");
    if (out.beamwidth > 90)
        out.warnings.push_back("The beamwidth estimate k lambda / D holds only for narrow beams.");
    if (out.blockage.efficiency == 0)
        return Refuse(field::kBlockage, "The blockage shadows all of the feed's light: give a "
                                        "smaller blockage or a wider feed.");
    if (auto figure = FirstNonFiniteFigure(out))
        return Refuse(field::kNone, "These inputs give no finite " + *figure +
                                        ": they lie beyond what the budget can work out.");
    return out;
}

} // namespace quorvane::performance
