// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Length.h"
#include "core/Refusal.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(Length, SymbolsAndConversions) {
    struct Row {
        const char* symbol;
        double value;
        double millimetres;
    };
    const Row rows[] = {{"mm", 600, 600}, {"cm", 60, 600}, {"m", 0.6, 600}, {"in", 1, 25.4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.symbol);
        auto unit = LengthUnitFromSymbol(row.symbol);
        ASSERT_TRUE(unit);
        EXPECT_STREQ(LengthUnitSymbol(*unit), row.symbol);
        Length length{row.value, *unit};
        EXPECT_DOUBLE_EQ(length.Millimetres(), row.millimetres);
        EXPECT_DOUBLE_EQ(Length::FromMillimetres(row.millimetres, *unit).value, row.value);
    }
    EXPECT_FALSE(LengthUnitFromSymbol("ft"));
    EXPECT_FALSE(LengthUnitFromSymbol("MM"));
    // A length kept in its own unit is never converted: the typed number stays.
    EXPECT_EQ(Length({0.09375, LengthUnit::Metre}).In(LengthUnit::Metre), 0.09375);
    EXPECT_DOUBLE_EQ(Length({3, LengthUnit::Millimetre}).In(LengthUnit::Inch), 3 / 25.4);
}

TEST(Length, WavelengthOfAFrequency) {
    // 2442 MHz: c / f = 122.766... mm.
    EXPECT_NEAR(Wavelength(2442, LengthUnit::Millimetre).value, 122.7651, 1e-4);
    EXPECT_NEAR(Wavelength(2442, LengthUnit::Metre).value, 0.1227651, 1e-7);
}

TEST(Refusal, OutcomeHoldsAResultOrItsRefusal) {
    Outcome<double> good = 2.5;
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, 2.5);
    Outcome<double> bad =
        Refusal{"diameter", "The diameter must be at least 1 mm.", 1.0, std::nullopt};
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Why().field, "diameter");
    EXPECT_EQ(bad.Why().lowest, 1.0);
}

} // namespace
} // namespace quorvane
