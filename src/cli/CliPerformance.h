// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the dish-performance commands (performance, horn, solar) share: the
// --unit and --format options and the dish from --diameter and --depth or
// --fd, decimal and in the unit, exactly as typed.
#include <optional>

#include "cli/CliCommand.h"
#include "performance/PerformanceInputs.h"
#include "performance/PerformanceTexts.h"

namespace quorvane::cli {

// --unit mm|cm|m|in (mm when absent); a usage error for anything else.
LengthUnit LengthUnitOption(const CliArgs& args);

// The dish for these options, in `unit`. On a refusal prints the message
// and returns nullopt with `status` set.
std::optional<performance::DishSize> DishFromArgs(const CliArgs& args, CliIo& io, LengthUnit unit,
                                                  int& status);

// The budget's texts from --freq, --feed-n or --edge-taper with --at-angle,
// --rms, --blockage and --defocus (the performance and pattern commands).
performance::BudgetTexts BudgetTextsFromArgs(const CliArgs& args);

// Prints a refusal of the dish-performance calculations; returns exit 1.
int RefusedPerformance(CliIo& io, const performance::Refusal& refusal);

} // namespace quorvane::cli
