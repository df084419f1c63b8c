// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The losses of the blockage weighted by the feed's field, of struts and of
// a leaking mesh, and the largest surface error for a chosen Ruze loss.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <tuple>

#include "beampattern/BeamPattern.h"
#include "performance/BeamLosses.h"
#include "performance/Illumination.h"

namespace quorvane::performance {
namespace {

// A 120 mm feed on a 600 mm dish at f/D 0.4 lit by cos^2: the blocked disc
// holds the strongest field, so it costs more than its share of the area.
TEST(BeamLosses, BlockageWeightedByTheField) {
    EXPECT_NEAR(FieldWeightedBlockageLoss(120, 600, 240, 2).db, -0.591, 0.001);
    EXPECT_NEAR(BlockageLoss(120, 600).db, -0.355, 0.001);
    // An even feed over a flat dish lights the aperture evenly: the two agree.
    EXPECT_NEAR(FieldWeightedBlockageLoss(120, 600, 600 * 1e4, 0).db, BlockageLoss(120, 600).db,
                1e-6);
    EXPECT_EQ(FieldWeightedBlockageLoss(0, 600, 240, 2).db, 0);

    // The budget counts the weighted figure and keeps the even one beside it.
    BudgetInputs in;
    in.diameter = 600;
    in.focalLength = 240;
    in.frequencyMhz = 10368;
    in.feed = FeedChoice::Exponent;
    in.feedExponent = 2;
    in.blockage = 120;
    const auto b = CalculateBudget(in);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->blockage.db, -0.591, 0.001);
    EXPECT_NEAR(b->blockageUniform.db, -0.355, 0.001);
}

TEST(BeamLosses, StrutShadows) {
    // A strip of the strut's width from the rim in to the 60 mm feed: four
    // 10 mm struts on an evenly lit 600 mm aperture block 4 x 10 x 270 mm^2
    // of its 282743 mm^2. A strip weighs the centre more than the area
    // does, so under a tapered feed its share of the field grows.
    const StrutShadow evenLit = StrutBlockage(4, 10, 600, 240 * 1e4, 60, 0);
    EXPECT_NEAR(evenLit.planeWaveShare, 4 * 10 * 270 / (3.14159265358979 * 300 * 300), 1e-6);
    const StrutShadow s = StrutBlockage(4, 10, 600, 240, 60, 2);
    EXPECT_GT(s.planeWaveShare, evenLit.planeWaveShare);
    EXPECT_GT(s.sphericalWaveShare, 0);
    EXPECT_LT(s.sphericalWaveShare, 0.05 * s.planeWaveShare); // a sliver at the rim
    EXPECT_LT(s.loss.db, 0);
    EXPECT_GT(s.loss.db, -0.5);
    // Twice the struts, about twice the share and more loss.
    const StrutShadow eight = StrutBlockage(8, 10, 600, 240, 60, 2);
    EXPECT_NEAR(eight.planeWaveShare, 2 * s.planeWaveShare, 1e-12);
    EXPECT_LT(eight.loss.db, s.loss.db);
    EXPECT_EQ(StrutBlockage(0, 10, 600, 240, 60, 2).loss.db, 0);
}

// The grid's shunt reactance X = (g / lambda) ln(g / (pi d)) (N. Marcuvitz,
// Waveguide Handbook, MIT Radiation Laboratory Series 10, 1951, section 5.20,
// inductive grid of round wires, in its thin-wire limit; used for mesh
// screens by W. W. Mumford, "Some technical aspects of microwave radiation
// hazards", Proc. IRE 49, 1961), the power through 4X^2 / (1 + 4X^2) of it.
// Worked here by hand: 2.4 GHz (lambda 124.913 mm), 12.7 mm openings of
// 1 mm wire: g = 13.7 mm, ln(13.7 / pi) = 1.47265, X = 0.161516, the loss
// 10 log10(1 + 4 X^2) = 0.4310 dB.
TEST(BeamLosses, MeshLeakage) {
    const double lambda = 299792458.0 / 2.4e9 * 1000;
    EXPECT_NEAR(MeshLeakageLoss(12.7, 1, lambda).db, -0.4310, 5e-4);
    // A finer mesh leaks less, a higher frequency more; no opening, no loss.
    EXPECT_GT(MeshLeakageLoss(6.35, 1, lambda).db, MeshLeakageLoss(12.7, 1, lambda).db);
    EXPECT_LT(MeshLeakageLoss(12.7, 1, lambda / 2).db, MeshLeakageLoss(12.7, 1, lambda).db);
    EXPECT_EQ(MeshLeakageLoss(0, 1, lambda).db, 0);
    // The same grid in the form one abstract states it: in ohms, with the wire
    // radius a, Xg = 376.5 (g / lambda) ln(g / (2 pi a)) and the reflection
    // coefficient r = -1 / (1 - j 2 Xg / Z0), Z0 = 376.5 ohms (scilit.com,
    // publication 2fb883089ce7bccbe869ad73e8925ba8: a plane wave on a grid of
    // parallel round wires); the power reflected is |r|^2.
    for (const auto& [opening, wire, wavelength] :
         {std::tuple{12.7, 1.0, lambda}, {6.0, 0.5, 50.0}, {20.0, 2.0, 60.0}}) {
        const double g = opening + wire, a = wire / 2, z0 = 376.5;
        const double xg = z0 * g / wavelength * std::log(g / (2 * std::numbers::pi * a));
        const std::complex<double> r = -1.0 / (1.0 - std::complex<double>(0, 2 * xg / z0));
        EXPECT_NEAR(MeshLeakageLoss(opening, wire, wavelength).db, 10 * std::log10(std::norm(r)),
                    1e-12);
    }
    // The largest opening for a chosen loss gives back that loss.
    for (double loss : {0.05, 0.2, 0.5, 1.0}) {
        SCOPED_TRACE(loss);
        const double opening = LargestMeshOpening(loss, 1, lambda);
        EXPECT_NEAR(MeshLeakageLoss(opening, 1, lambda).db, -loss, 1e-9);
    }
}

// exp(-(4 pi e / lambda)^2) = 1 dB down: e = lambda / 26.2.
TEST(BeamLosses, LargestRmsForARuzeLoss) {
    EXPECT_NEAR(1.0 / LargestRmsForRuzeLoss(1.0, 1.0), 26.2, 0.05);
    EXPECT_NEAR(1.0 / LargestRmsForRuzeLoss(-1.0, 1.0), 26.2, 0.05);
    for (double loss : {0.1, 0.5, 3.0})
        EXPECT_NEAR(RuzeLoss(LargestRmsForRuzeLoss(loss, 125), 125).db, -loss, 1e-12);
}

TEST(BeamLosses, PatternCarriesStrutsAndMesh) {
    beampattern::PatternRequest r;
    r.dish.diameter = 600;
    r.dish.focalLength = 240;
    r.dish.frequencyMhz = 2400;
    r.strutCount = 3;
    r.strutWidth = {1, quorvane::LengthUnit::Centimetre};
    r.meshOpening = {12.7, quorvane::LengthUnit::Millimetre};
    r.meshWire = {1, quorvane::LengthUnit::Millimetre};
    const auto out = beampattern::CalculatePattern(r);
    ASSERT_FALSE(out.Refused());
    EXPECT_NEAR(out->mesh.db, -0.4310, 1e-3);
    EXPECT_NEAR(out->struts.loss.db, StrutBlockage(3, 10, 600, 240, 0, out->budget.feed.n).loss.db,
                1e-12);
    EXPECT_NEAR(out->gainDbi, out->directivityDbi + out->struts.loss.db + out->mesh.db, 1e-12);
    EXPECT_TRUE(out->warnings.empty());
    // The largest opening of this wire within 0.5 dB, and of the surface
    // error within 1 dB; other limits when chosen.
    const double lambda = out->budget.wavelength;
    EXPECT_NEAR(MeshLeakageLoss(out->largestMeshOpening, 1, lambda).db, -0.5, 1e-9);
    EXPECT_NEAR(lambda / out->largestRms, 26.2, 0.05);
    r.meshLossLimit = 0.1;
    r.ruzeLossLimit = 0.25;
    const auto strict = beampattern::CalculatePattern(r);
    EXPECT_LT(strict->largestMeshOpening, out->largestMeshOpening);
    EXPECT_NEAR(strict->largestRms, out->largestRms / 2, 1e-12); // the loss goes with rms^2
    r.meshLossLimit = 0.5;
    r.ruzeLossLimit = 1;
    r.meshOpening = {25.4, quorvane::LengthUnit::Millimetre};
    const auto coarse = beampattern::CalculatePattern(r);
    ASSERT_EQ(coarse->warnings.size(), 1u);
    EXPECT_NE(coarse->warnings[0].find("0.5 dB"), std::string::npos);
}

} // namespace
} // namespace quorvane::performance
