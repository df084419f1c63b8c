// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/solartrace/TraceText.h"

#include <cmath>
#include <ostream>
#include <string>

#include "core/NumberText.h"

namespace quorvane::solartrace {

namespace {

std::string Fixed(double value, int decimals, char separator) {
    return std::isfinite(value) ? FixedDecimalsText(value, decimals, separator) : "beyond reach";
}

} // namespace

void WriteTraceText(std::ostream& out, const TraceRequest& request, const TraceResult& result,
                    LengthUnit unit, char sep) {
    const double per = MillimetresPer(unit);
    const std::string u = std::string(" ") + LengthUnitSymbol(unit);
    // A tenth of a millimetre in every unit: 3.6 mm shows as 0.0036 m.
    const int decimals = LengthDecimals(1, unit);
    auto length = [&](double mm) {
        return std::isfinite(mm) ? Fixed(mm / per, decimals, sep) + u : Fixed(mm, 0, sep);
    };
    auto line = [&](const char* label, const std::string& value) { out << label << value << "\n"; };
    line("Build                 ", BuildName(request.build));
    line("Rays traced           ", std::to_string(result.rays));
    line("Receiver diameter     ", length(result.receiverDiameter));
    line("Intercept             ", Fixed(100 * result.intercept, 1, sep) + " %");
    line("50 % within           ", length(result.diameter50));
    line("90 % within           ", length(result.diameter90));
    line("95 % within           ", length(result.diameter95));
    line("Peak concentration    ", Fixed(result.peakConcentration, 0, sep) + " suns");
    line("Mean concentration    ", Fixed(result.meanConcentration, 0, sep) + " suns");
    line("Power on the receiver ",
         Fixed(result.powerW, 0, sep) + " W at " + Fixed(request.irradiance, 0, sep) + " W/m2");
    line("Blocked by receiver   ",
         Fixed(result.rays ? 100.0 * result.blocked / result.rays : 0, 1, sep) + " %");
    line("Image at the vertex   ", length(result.theory.imageVertex));
    line("Image at the rim      ", length(result.theory.imageRim));
    line("Spot with facets      ", length(result.theory.spotWithFacets));
    line("Largest concentration ", Fixed(result.theory.maxConcentration, 0, sep) + " suns");
}

} // namespace quorvane::solartrace
