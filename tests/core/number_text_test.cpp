// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "test_support.h"

using namespace quorvane;
using quorvane::test::ExpectRuntimeError;

TEST(NumberText, GeneralForm) {
    struct Case {
        double value;
        char sep;
        const char* expected;
    };
    const Case cases[] = {
        {24, '.', "24"},
        {-24, '.', "-24"},
        {0, '.', "0"},
        {-0.0, '.', "0"},
        {0.5, '.', "0.5"},
        {-0.25, ',', "-0,25"},
        {0.0001, '.', "0.0001"},
        {0.00001, '.', "1E-05"},
        {-0.000012345, '.', "-1.2345E-05"},
        {1e15, '.', "1E+15"},
        {123456789012345.0, '.', "123456789012345"},
        {1234567890123456.0, '.', "1.23456789012346E+15"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {2.0 / 3.0, ',', "0,666666666666667"},
        {16.666666f, '.', "16.6666660308838"},
        {-50, '.', "-50"},
        {1e100, '.', "1E+100"},
        {0.1 + 0.2, '.', "0.3"},
        // Single-precision table values whose exact expansion ends on a half
        // at the 16th digit: the even neighbour.
        {-49.20001220703125, '.', "-49.2000122070312"},
        {-49.950000762939453, '.', "-49.9500007629395"},
        {9.78121332000760550, '.', "9.78121332000761"},
        {1.0000000000000005e-7, '.', "1E-07"},
        {-3.814697265625e-06, ',', "-3,814697265625E-06"},
        {999999999999999.9, '.', "1E+15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(GeneralNumberText(c.value, c.sep), c.expected);
    }
}

// The general form against one made from the C library's correctly rounded
// 15-digit scientific text, for values of every size the files hold (the
// fast path, its edges and the exact path beyond them).
TEST(NumberText, GeneralFormAgreesWithTheCorrectlyRoundedDigits) {
    auto reference = [](double v) {
        char sci[40];
        std::snprintf(sci, sizeof sci, "%.14e", std::fabs(v));
        std::string digits = std::string(1, sci[0]) + std::string(sci + 2, 14);
        const int exponent = std::atoi(std::strchr(sci, 'e') + 1);
        digits.erase(digits.find_last_not_of('0') + 1);
        std::string out = v < 0 ? "-" : "";
        if (exponent < -4 || exponent > 14) {
            out += digits.substr(0, 1);
            if (digits.size() > 1)
                out += "." + digits.substr(1);
            char e[16];
            std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
            return out + e;
        }
        if (exponent < 0)
            return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole)
            return out + digits + std::string(whole - digits.size(), '0');
        return out + digits.substr(0, whole) + "." + digits.substr(whole);
    };
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> power(-12, 20);
    for (int i = 0; i < 200000; ++i) {
        double v = std::pow(10.0, power(random));
        if (i % 3 == 0)
            v = static_cast<float>(v); // table values are single-precision x
        if (i % 2)
            v = -v;
        ASSERT_EQ(GeneralNumberText(v, '.'), reference(v)) << std::hexfloat << v;
    }
}

TEST(NumberText, PrintFormPadsNonNegativeValues) {
    EXPECT_EQ(PrintNumberText(24, '.'), " 24 ");
    EXPECT_EQ(PrintNumberText(-24, '.'), "-24 ");
    EXPECT_EQ(PrintNumberText(0, '.'), " 0 ");
    EXPECT_EQ(PrintNumberText(-3.5, ','), "-3,5 ");
}

TEST(NumberText, FixedForms) {
    struct Case {
        double value;
        std::string (*format)(double, char);
        char sep;
        const char* expected;
    };
    const Case cases[] = {
        {0.5, FormatFixed00, '.', "0.50"},
        {62.5, FormatFixed00, '.', "62.50"},
        {2.675, FormatFixed00, '.', "2.68"}, // decided on the 15-digit form, not the binary value
        {1.005, FormatFixed00, '.', "1.01"},
        {0.125, FormatFixed00, '.', "0.13"},
        {-0.125, FormatFixed00, '.', "-0.13"}, // halves away from zero
        {-0.004, FormatFixed00, '.', "0.00"},  // no sign on a rounded zero
        {-3e-6, FormatFixed00, '.', "0.00"},
        {-50, FormatFixed00, ',', "-50,00"},
        {9.995, FormatFixed00, '.', "10.00"},
        {999999999.995, FormatFixed00, '.', "1000000000.00"},
        {1e20, FormatFixed00, '.', "100000000000000000000.00"},
        {0.63, FormatFixed0000, '.', "00.63"},
        {7.5, FormatFixed0000, '.', "07.50"},
        {102.6, FormatFixed0000, '.', "102.60"},
        {-7.5, FormatFixed0000, '.', "-07.50"},
        {0.0, FormatFixed0000, ',', "00,00"},
        {0.05, FormatFixed0, '.', "0.1"},
        {-2.25, FormatFixed0, '.', "-2.3"},
        {180.0, FormatFixed0, '.', "180.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.format(c.value, c.sep), c.expected);
    }
}

TEST(NumberText, WholeFormRoundsHalvesAwayFromZero) {
    EXPECT_EQ(FormatWhole(16), "16");
    EXPECT_EQ(FormatWhole(2.5), "3");
    EXPECT_EQ(FormatWhole(-2.5), "-3");
    EXPECT_EQ(FormatWhole(-0.4), "0");
    EXPECT_EQ(FormatWhole(32766), "32766");
}

TEST(NumberText, DecimalsFormsRoundTheStoredValueAndDropTheSignOfZero) {
    struct Case {
        double value;
        int decimals;
        char separator;
        const char* fixed;
        const char* shortText;
    };
    const Case cases[] = {
        {94, 1, '.', "94.0", "94"},
        {71.94, 1, ',', "71,9", "71,9"},
        {0.25, 4, '.', "0.2500", "0.25"},
        {2.675, 2, '.', "2.67", "2.67"}, // 2.675 is stored just below the half
        {-0.00001, 4, '.', "0.0000", "0"},
        {-0.5, 0, '.', "0", "0"}, // the half goes to the even neighbour
        {-12.3456, 3, ',', "-12,346", "-12,346"},
        {1000, 0, '.', "1000", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed);
        EXPECT_EQ(FixedDecimalsText(c.value, c.decimals, c.separator), c.fixed);
        EXPECT_EQ(ShortDecimalsText(c.value, c.decimals, c.separator), c.shortText);
    }
}

TEST(NumberText, FixedFormsRefuseNonFiniteValues) {
    EXPECT_THROW(FormatFixed00(std::numeric_limits<double>::infinity(), '.'), RuntimeError);
    EXPECT_THROW(GeneralNumberText(std::nan(""), '.'), RuntimeError);
}

TEST(NumberText, RoundHalfEven) {
    const std::pair<double, double> cases[] = {{12.5, 12},   {13.5, 14}, {2.5, 2}, {3.5, 4},
                                               {-2.5, -2},   {-3.5, -4}, {0.3, 0}, {100.5, 100},
                                               {101.5, 102}, {7.49, 7},  {-0.5, 0}};
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(RoundHalfEven(in), out);
    }
}

TEST(NumberText, NumericTexts) {
    struct Case {
        const char* text;
        char sep;
        bool numeric;
        double value;
    };
    const Case cases[] = {
        {"100", '.', true, 100},     {" 100 ", '.', true, 100},    {"+12.5", '.', true, 12.5},
        {"-0.45", '.', true, -0.45}, {".5", '.', true, 0.5},       {"5.", '.', true, 5},
        {"1e3", '.', true, 1000},    {"1.5E-2", '.', true, 0.015}, {"2E+2", '.', true, 200},
        {"1,5", ',', true, 1.5},     {"1e-400", '.', true, 0},     {"", '.', false, 0},
        {"   ", '.', false, 0},      {"abc", '.', false, 0},       {"1.5", ',', false, 0},
        {"1,5", '.', false, 0},      {"1.2.3", '.', false, 0},     {"1e", '.', false, 0},
        {"e5", '.', false, 0},       {".", '.', false, 0},         {"-", '.', false, 0},
        {"1e400", '.', false, 0},    {"inf", '.', false, 0},       {"nan", '.', false, 0},
        {"12abc", '.', false, 0},    {"1 2", '.', false, 0},       {"0x10", '.', false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto v = ParseNumericText(c.text, c.sep);
        EXPECT_EQ(v.has_value(), c.numeric);
        if (v && c.numeric) {
            EXPECT_DOUBLE_EQ(*v, c.value);
        }
    }
}

TEST(NumberText, WholeNumberConversion) {
    EXPECT_EQ(ToWholeNumber("16.6", '.'), 17);
    EXPECT_EQ(ToWholeNumber("12.5", '.'), 12);
    EXPECT_EQ(ToWholeNumber("-4", '.'), -4);
    ExpectRuntimeError(errors::kTypeMismatch, [] { ToWholeNumber("x", '.'); });
    ExpectRuntimeError(errors::kOverflow, [] { ToWholeNumber("1e12", '.'); });
}

TEST(NumberTextFixedDecimals, RoundsHalvesAwayAtAnyNumberOfDecimals) {
    struct Case {
        double value;
        int decimals;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {530.8703 / 25.4, 4, '.', "20.9004"},
        {2.5, 5, ',', "2,50000"},
        {0.0, 3, '.', "0.000"},
        {1234.56785, 4, '.', "1234.5679"},
        {-0.00001, 3, '.', "0.000"},
        {0.530865, 5, '.', "0.53087"},
        {999.99995, 4, '.', "1000.0000"},
        {12.5, 0, '.', "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFixedDecimals(c.value, c.decimals, c.separator), c.text);
    }
    // Two decimals are the "0.00" form, digit for digit.
    for (double v : {2.675, 0.005, 530.87, -1.005, 1e10 + 0.125})
        EXPECT_EQ(FormatFixedDecimals(v, 2, '.'), FormatFixed00(v, '.')) << v;
}

// The significant-digits form: trailing zeros dropped, the exponent from
// 10^digits on and below 1e-4, the separator given; a value with more digits
// than asked rounds on the value as stored (0.15 is a little below a half).
TEST(NumberTextSignificantDigits, GeneralFormWithTheSeparator) {
    struct Case {
        double value;
        int digits;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 10, ',', "0,5"},
        {300, 10, '.', "300"},
        {1e10, 10, '.', "1e+10"},
        {123456.75, 6, ',', "123457"},
        {1234567, 6, '.', "1.23457e+06"},
        {0.0000625, 6, ',', "6,25e-05"},
        {0.15, 1, '.', "0.1"},
        {-2.5e-3, 10, '.', "-0.0025"},
        {0.0, 6, '.', "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SignificantDigitsText(c.value, c.digits, c.separator), c.text);
    }
}
