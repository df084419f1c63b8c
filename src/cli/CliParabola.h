// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The parabola inputs every parabola command shares: --diameter, --depth or
// --fd, --segments, run through the same rules as the main window's first
// Calculate.
#include <optional>

#include "cli/CliCommand.h"
#include "core/InputRules.h"

namespace quorvane::cli {

inline const std::vector<std::string> kParabolaOptions = {"--diameter", "--depth", "--fd",
                                                          "--segments"};

// Runs the Calculate action. On a refusal or failure prints the message to
// io.err and returns the exit status; on success returns nullopt and fills
// state and results.
std::optional<int> CalculateFromArgs(const CliArgs& args, CliIo& io, CalculateState& state,
                                     ParabolaResults& results);

} // namespace quorvane::cli
