// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dish-performance inputs as typed: refusals with their messages and
// fields, and finite figures at the edges of every accepted range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "performance/PerformanceTexts.h"
#include "templates/DishRequest.h"

using namespace quorvane::performance;

namespace {

const DishSize kDish{1000, 400, LengthUnit::Millimetre};

BudgetTexts Texts(const std::string& frequency = "2442") {
    BudgetTexts t;
    t.frequency = frequency;
    return t;
}

} // namespace

TEST(PerformanceRefusal, BudgetTexts) {
    struct Case {
        std::string name;
        BudgetTexts texts;
        DishSize dish;
        Field field;
        std::string message;
    };
    auto with = [](auto change) {
        BudgetTexts t = Texts();
        change(t);
        return t;
    };
    const Case cases[] = {
        {"frequency not a number", Texts("abc"), kDish, field::kFrequency,
         "Please enter a number for the frequency (MHz)."},
        {"frequency empty", Texts(""), kDish, field::kFrequency,
         "Please enter a number for the frequency (MHz)."},
        {"frequency 0", Texts("0"), kDish, field::kFrequency,
         "The frequency must be from 1 to 1000000 MHz."},
        {"frequency too high", Texts("1e7"), kDish, field::kFrequency,
         "The frequency must be from 1 to 1000000 MHz."},
        {"decimal comma with a point separator", Texts("2442,5"), kDish, field::kFrequency,
         "Please enter a number for the frequency (MHz)."},
        {"n not a number", with([](BudgetTexts& t) {
             t.feed = FeedChoice::Exponent;
             t.feedExponent = "two";
         }),
         kDish, field::kFeedExponent, "Please enter a number for the feed exponent n."},
        {"n negative", with([](BudgetTexts& t) {
             t.feed = FeedChoice::Exponent;
             t.feedExponent = "-0.5";
         }),
         kDish, field::kFeedExponent, "The feed exponent n must be from 0 to 1000000."},
        {"taper at 90 degrees", with([](BudgetTexts& t) {
             t.feed = FeedChoice::TaperAtAngle;
             t.feedTaper = "-10";
             t.taperAngle = "90";
         }),
         kDish, field::kTaperAngle,
         "The angle of the feed's taper must be more than 0 and less than 90 degrees."},
        {"taper angle missing", with([](BudgetTexts& t) {
             t.feed = FeedChoice::TaperAtAngle;
             t.feedTaper = "-10";
         }),
         kDish, field::kTaperAngle, "Please enter a number for the angle of the feed's taper."},
        {"taper too deep", with([](BudgetTexts& t) {
             t.feed = FeedChoice::TaperAtAngle;
             t.feedTaper = "-101";
             t.taperAngle = "60";
         }),
         kDish, field::kEdgeTaper,
         "The feed's taper must be from -100 to 100 dB: 10 dB and -10 dB are the same taper."},
        {"taper too deep though positive", with([](BudgetTexts& t) {
             t.feed = FeedChoice::TaperAtAngle;
             t.feedTaper = "100.5";
             t.taperAngle = "60";
         }),
         kDish, field::kEdgeTaper,
         "The feed's taper must be from -100 to 100 dB: 10 dB and -10 dB are the same taper."},
        {"taper needs too large an n", with([](BudgetTexts& t) {
             t.feed = FeedChoice::TaperAtAngle;
             t.feedTaper = "-100";
             t.taperAngle = "0.001";
         }),
         kDish, field::kTaperAngle,
         "That taper at that angle needs a feed exponent n above 1000000: give a larger angle or "
         "a smaller taper."},
        {"negative RMS", with([](BudgetTexts& t) { t.surfaceRms = "-1"; }), kDish,
         field::kSurfaceRms, "The surface RMS error must be from 0 to the diameter (1000 mm)."},
        {"too few petals", with([](BudgetTexts& t) {
             t.surface = SurfaceChoice::ChordPetals;
             t.pieceCount = 2;
         }),
         kDish, field::kPieceCount, "The number of petals must be from 3 to 100000."},
        {"blockage as wide as the dish", with([](BudgetTexts& t) { t.blockage = "1000"; }), kDish,
         field::kBlockage,
         "The blockage diameter must be from 0 to less than the dish's diameter (1000 mm)."},
        {"defocus of a focal length", with([](BudgetTexts& t) { t.defocus = "-400"; }), kDish,
         field::kDefocus,
         "The feed's offset from the focus must be smaller than the focal length (400 mm)."},
        {"a deep dish", Texts(), DishSize{1000, 250, LengthUnit::Millimetre}, field::kFocalRatio,
         "The f/D must be greater than 0.25 for the antenna figures: a deeper dish has its rim "
         "beside or behind the feed, where a cos^n feed sends nothing."},
        {"a negative f/D", Texts(), DishSize{1000, -400, LengthUnit::Millimetre},
         field::kFocalRatio, "The f/D must be greater than 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto outcome = BudgetFromTexts(c.texts, c.dish);
        ASSERT_TRUE(outcome.Refused());
        EXPECT_EQ(outcome.Why().message, c.message);
        EXPECT_EQ(outcome.Why().field, c.field);
    }
}

// The limits a dish's refusal shows are values the check accepts, in every
// unit: the lowest rounded up, the highest rounded down.
TEST(PerformanceRefusal, ShownDishLimitsAreAccepted) {
    using namespace quorvane::templates;
    for (const LengthUnit unit : quorvane::kLengthUnits) {
        SCOPED_TRACE(LengthUnitSymbol(unit));
        DishRequest request;
        request.mode = quorvane::InputMode::DiameterFocalRatio;
        request.focalRatio = 0.4;
        request.diameter = {1e300, unit};
        const auto refused = CheckDishRequest(request);
        ASSERT_TRUE(refused.Refused());
        for (const auto& [limit, direction] :
             {std::pair{*refused.Why().lowest, +1}, std::pair{*refused.Why().highest, -1}}) {
            const std::string shown = LimitText(limit, '.', direction);
            EXPECT_NE(refused.Why().message.find(" " + shown + " "), std::string::npos)
                << shown << " in " << refused.Why().message;
            request.diameter = {std::stod(shown), unit};
            EXPECT_FALSE(CheckDishRequest(request).Refused()) << shown;
        }
    }
}

// A refusal about a range carries the range's numbers.
TEST(PerformanceRefusal, RangeRefusalsCarryTheirLimits) {
    BudgetTexts rms = Texts();
    rms.surfaceRms = "2000";
    const auto budget = BudgetFromTexts(rms, kDish);
    ASSERT_TRUE(budget.Refused());
    EXPECT_EQ(budget.Why().lowest, 0.0);
    EXPECT_EQ(budget.Why().highest, 1000.0);
    const auto frequency = BudgetFromTexts(Texts("0"), kDish);
    ASSERT_TRUE(frequency.Refused());
    EXPECT_EQ(frequency.Why().lowest, kLowestFrequencyMhz);
    EXPECT_EQ(frequency.Why().highest, kHighestFrequencyMhz);
    const auto can = HornFromTexts({"2442", "1e308", LengthUnit::Millimetre});
    ASSERT_TRUE(can.Refused());
    ASSERT_TRUE(can.Why().highest);
    EXPECT_NEAR(*can.Why().highest, 1227.65, 0.005);
}

TEST(PerformanceRefusal, DecimalSeparatorAndDefaults) {
    BudgetTexts t = Texts("2442,0");
    t.feed = FeedChoice::TaperAtAngle;
    t.feedTaper = "10";
    t.taperAngle = " 60,5 ";
    auto comma = BudgetFromTexts(t, kDish, ',');
    ASSERT_TRUE(comma);
    EXPECT_NEAR(FeedTaperDb(comma->feed.n, 60.5), -10, 1e-12);
    // Empty optional boxes: a perfect surface, no blockage, the feed at the focus.
    EXPECT_EQ(comma->ruze.db, 0);
    EXPECT_FALSE(std::signbit(comma->ruze.db));
    EXPECT_EQ(comma->blockage.db, 0);
    EXPECT_EQ(comma->defocus.db, 0);
}

TEST(PerformanceRefusal, HornAndSolar) {
    struct Case {
        std::string name;
        Outcome<HornFigures> horn;
        Field field;
        std::string message;
    };
    const Case horns[] = {
        {"frequency not a number", HornFromTexts({"x", "", LengthUnit::Millimetre}),
         field::kFrequency, "Please enter a number for the frequency (MHz)."},
        {"can diameter not a number", HornFromTexts({"2442", "9O", LengthUnit::Millimetre}),
         field::kCanDiameter, "Please enter a number for the can's diameter."},
        {"can of 0", HornFromTexts({"2442", "0", LengthUnit::Millimetre}), field::kCanDiameter,
         "The can's diameter must be greater than 0."},
        {"can too narrow", HornFromTexts({"2442", "60", LengthUnit::Millimetre}),
         field::kCanDiameter,
         "A can of 60 mm does not carry 2442 MHz: its TE11 cut-off is 2928 MHz. Use a diameter "
         "from 72.0 to 93.9 mm."},
        {"can too narrow in inches", HornFromTexts({"2442", "2", LengthUnit::Inch}),
         field::kCanDiameter,
         "A can of 2 in does not carry 2442 MHz: its TE11 cut-off is 3459 MHz. Use a diameter "
         "from 2.833 to 3.699 in."},
    };
    for (const auto& c : horns) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.horn.Refused());
        EXPECT_EQ(c.horn.Why().message, c.message);
        EXPECT_EQ(c.horn.Why().field, c.field);
    }
    auto solar = SolarFromTexts(kDish, "-1");
    ASSERT_TRUE(solar.Refused());
    EXPECT_EQ(solar.Why().message, "The facet width must be from 0 to the diameter.");
    auto deep = SolarFromTexts({1000, 200, LengthUnit::Millimetre}, "");
    ASSERT_TRUE(deep.Refused());
    EXPECT_EQ(deep.Why().field, field::kFocalRatio);
}

// A cut-off shown beside the frequency it is weighed against never reads as
// the same number: it gets the decimals that tell them apart, and where even
// the frequency's own decimals do not, the text says the two meet.
TEST(PerformanceRefusal, CutOffsBesideTheFrequencyDiffer) {
    const double lambda = quorvane::Wavelength(2412, LengthUnit::Millimetre).value;
    struct Case {
        std::string name;
        HornInputs in;
        std::string text; // the refusal, or the first warning
    };
    const Case cases[] = {
        {"TE11 a tenth of a MHz above",
         {2412, 72.84, LengthUnit::Millimetre},
         "A can of 72.84 mm does not carry 2412 MHz: its TE11 cut-off is 2412.1 MHz. Use a "
         "diameter from 72.9 to 95.1 mm."},
        {"TE11 whole MHz apart",
         {2412, 72.8, LengthUnit::Millimetre},
         "A can of 72.8 mm does not carry 2412 MHz: its TE11 cut-off is 2413 MHz. Use a "
         "diameter from 72.9 to 95.1 mm."},
        {"TE11 at the frequency",
         {2412, lambda / kTe11CutoffDiameters * (1 - 1e-13), LengthUnit::Millimetre},
         "A can of 72.84 mm does not carry 2412 MHz: that is its TE11 cut-off. Use a diameter "
         "from 72.9 to 95.1 mm."},
        {"TM01 a fifth of a MHz below",
         {2412, 95.15, LengthUnit::Millimetre},
         "The TM01 mode's cut-off, 2411.8 MHz, lies below 2412 MHz: the can also carries TM01, "
         "which spoils the feed's pattern. Use a diameter of at most 95.1 mm."},
        {"TM01 at the frequency",
         {2412, lambda / kTm01CutoffDiameters * (1 + 1e-13), LengthUnit::Millimetre},
         "The TM01 mode's cut-off lies at 2412 MHz: the can also carries TM01, which spoils the "
         "feed's pattern. Use a diameter of at most 95.1 mm."},
        {"TM01 far below",
         {2442, 100, LengthUnit::Millimetre},
         "The TM01 mode's cut-off, 2295 MHz, lies below 2442 MHz: the can also carries TM01, "
         "which spoils the feed's pattern. Use a diameter of at most 93.9 mm."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto horn = CalculateHorn(c.in);
        if (horn.Refused()) {
            EXPECT_EQ(horn.Why().message, c.text);
            continue;
        }
        ASSERT_FALSE(horn->warnings.empty());
        EXPECT_EQ(horn->warnings.front(), c.text);
    }
}

// The usable can diameters are shown rounded inward, so that every shown
// diameter is one the figures accept: the smallest shown carries the
// frequency, the largest shown keeps TM01 out, in every unit.
TEST(PerformanceRefusal, ShownCanLimitsAreAccepted) {
    for (const LengthUnit unit : quorvane::kLengthUnits)
        for (const double mhz : {900.0, 2412.0, 2442.0, 2484.0, 5180.0, 5800.0, 10368.0}) {
            SCOPED_TRACE(std::to_string(mhz) + " MHz in " + LengthUnitSymbol(unit));
            auto range = CalculateHorn({mhz, std::nullopt, unit});
            ASSERT_TRUE(range);
            EXPECT_GE(range->minDiameterShown, range->minDiameter);
            EXPECT_LE(range->maxDiameterShown, range->maxDiameter);
            for (const double shown : {range->minDiameterShown, range->maxDiameterShown}) {
                auto can = CalculateHorn({mhz, shown, unit});
                ASSERT_TRUE(can) << can.Why().message;
                EXPECT_TRUE(can->warnings.empty()) << can->warnings.front();
            }
        }
}

// Every accepted input, however extreme, gives finite figures.
TEST(PerformanceRefusal, FiguresStayFiniteAtTheEdges) {
    for (double fOverD : {0.2501, 0.3, 2.0, 2048.0})
        for (double n : {0.0, 0.01, 1e3, 1e6})
            for (double mhz : {1.0, 1e6})
                for (double share : {0.0, 0.999}) {
                    BudgetInputs in;
                    in.diameter = 1000;
                    in.focalLength = fOverD * 1000;
                    in.frequencyMhz = mhz;
                    in.feed = FeedChoice::Exponent;
                    in.feedExponent = n;
                    in.surfaceRms = share * in.diameter;
                    in.blockage = share * in.diameter;
                    in.defocus = share * in.focalLength;
                    auto b = CalculateBudget(in);
                    SCOPED_TRACE("f/D " + std::to_string(fOverD) + " n " + std::to_string(n) +
                                 " MHz " + std::to_string(mhz));
                    if (!b) {
                        // A narrow feed's whole lit spot behind the disc: no
                        // light is left to count, and the refusal says so.
                        EXPECT_EQ(b.Why().field, field::kBlockage) << b.Why().message;
                        EXPECT_EQ(share, 0.999);
                        EXPECT_GE(n, 1e3);
                        continue;
                    }
                    EXPECT_GT(b->feed.aperture, 0);
                    EXPECT_GT(b->blockage.efficiency, 0);
                    for (double v : {b->feed.aperture, b->feed.taper, b->feed.edgeTaperDb,
                                     b->best.n, b->best.aperture, b->ruze.db, b->blockage.db,
                                     b->defocus.db, b->totalEfficiency, b->totalLossDb, b->gainDbi,
                                     b->beamwidth, b->effectiveArea})
                        EXPECT_TRUE(std::isfinite(v));
                    EXPECT_GE(b->defocus.efficiency, 0);
                    EXPECT_LE(b->defocus.efficiency, 1);
                }
    for (double can : {1e-3, 1.0, 1e6}) {
        auto horn = CalculateHorn({1e6, can, LengthUnit::Millimetre});
        if (horn) {
            EXPECT_TRUE(std::isfinite(horn->guideWavelength));
        }
    }
}
