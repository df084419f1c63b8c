// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliPerformance.h"

#include "cli/CliParabola.h"

namespace quorvane::cli {

performance::LengthUnit LengthUnitOption(const CliArgs& args) {
    const std::string text = args.Get("--unit").value_or("mm");
    if (auto unit = performance::LengthUnitFromText(text))
        return *unit;
    throw UsageError{"--unit takes mm, cm, in or m"};
}

std::optional<performance::DishSize> DishFromArgs(const CliArgs& args, CliIo& io,
                                                  performance::LengthUnit unit, int& status) {
    CalculateState state;
    ParabolaResults results;
    if (auto refused = CalculateFromArgs(args, io, state, results)) {
        status = *refused;
        return std::nullopt;
    }
    return performance::DishSize{results.model.diameter, results.model.focalLength, unit};
}

int RefusedPerformance(CliIo& io, const performance::Refusal& refusal) {
    return Refused(io, refusal.message);
}

} // namespace quorvane::cli
