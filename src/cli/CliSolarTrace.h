// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// solar --trace: the sun traced through the dish as built. The solar
// command hands over to the trace when --trace is given; this hook adds the
// trace's options to the command and takes over its run.
#include <string>

#include "cli/CliCommand.h"

namespace quorvane::cli {

// Runs the trace for the options of `solar --trace`.
int RunSolarTrace(const CliArgs& args, CliIo& io);

// Constructed right after the named command registered itself (in the same
// file, so the order is fixed): adds --trace and the trace's options to it
// and hands every run with --trace to RunSolarTrace.
struct SolarTraceHook {
    explicit SolarTraceHook(const std::string& commandName);
};

} // namespace quorvane::cli
