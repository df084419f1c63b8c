// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliPerformance.h"

#include "cli/CliTemplates.h"

namespace quorvane::cli {

LengthUnit LengthUnitOption(const CliArgs& args) {
    return UnitFromArgs(args);
}

std::optional<performance::DishSize> DishFromArgs(const CliArgs& args, CliIo& io, LengthUnit unit,
                                                  int& status) {
    std::optional<Outcome<templates::CheckedDish>> dish;
    try {
        dish.emplace(DishFromArgs(args, unit));
    } catch (const RefusedOption& e) {
        status = Refused(io, e.message);
        return std::nullopt;
    }
    if (!*dish) {
        status = Refused(io, dish->Why().message);
        return std::nullopt;
    }
    return performance::DishSize{(*dish)->dish.diameter, (*dish)->dish.focalLength, unit};
}

int RefusedPerformance(CliIo& io, const performance::Refusal& refusal) {
    return Refused(io, refusal.message);
}

} // namespace quorvane::cli
