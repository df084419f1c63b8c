// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace's text report: the same lengths in every unit.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "export/solartrace/TraceText.h"

using namespace quorvane;

namespace {

// The line of `report` that starts with `label`.
std::string LineOf(const std::string& report, const std::string& label) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(label, 0) == 0)
            return line.substr(label.size());
    return "";
}

} // namespace

// A length shows to a tenth of a millimetre whatever the unit, so a spot of
// 3.6 mm reads 0.0036 m, not 0.004 m.
TEST(TraceText, LengthsKeepATenthOfAMillimetreInEveryUnit) {
    solartrace::TraceRequest request;
    solartrace::TraceResult result;
    result.rays = 1000;
    result.diameter50 = 3.6;
    result.diameter90 = 12.3;
    result.diameter95 = std::numeric_limits<double>::infinity();
    struct Case {
        LengthUnit unit;
        char separator;
        const char *d50, *d90;
    };
    const Case cases[] = {{LengthUnit::Millimetre, '.', "3.6 mm", "12.3 mm"},
                          {LengthUnit::Centimetre, ',', "0,36 cm", "1,23 cm"},
                          {LengthUnit::Metre, '.', "0.0036 m", "0.0123 m"},
                          {LengthUnit::Inch, '.', "0.142 in", "0.484 in"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(LengthUnitSymbol(c.unit));
        std::ostringstream out;
        solartrace::WriteTraceText(out, request, result, c.unit, c.separator);
        EXPECT_EQ(LineOf(out.str(), "50 % within           "), c.d50);
        EXPECT_EQ(LineOf(out.str(), "90 % within           "), c.d90);
        EXPECT_EQ(LineOf(out.str(), "95 % within           "), "beyond reach");
    }
}
