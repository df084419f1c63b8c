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

performance::BudgetTexts BudgetTextsFromArgs(const CliArgs& args) {
    using performance::FeedChoice;
    performance::BudgetTexts texts;
    texts.frequency = RequiredOption(args, "--freq");
    const bool byN = args.Has("--feed-n");
    const bool byTaper = args.Has("--edge-taper") || args.Has("--at-angle");
    if (byN && byTaper)
        throw UsageError{"give either --feed-n or --edge-taper with --at-angle"};
    if (byTaper) {
        texts.feed = FeedChoice::TaperAtAngle;
        texts.feedTaper = RequiredOption(args, "--edge-taper");
        texts.taperAngle = RequiredOption(args, "--at-angle");
    } else if (byN) {
        texts.feed = FeedChoice::Exponent;
        texts.feedExponent = *args.Get("--feed-n");
    }
    texts.surfaceRms = args.Get("--rms").value_or("");
    texts.blockage = args.Get("--blockage").value_or("");
    texts.defocus = args.Get("--defocus").value_or("");
    return texts;
}

int RefusedPerformance(CliIo& io, const performance::Refusal& refusal) {
    return Refused(io, refusal.message);
}

} // namespace quorvane::cli
