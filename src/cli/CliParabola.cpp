// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CliParabola.h"

#include <ostream>

#include "core/RuntimeError.h"

namespace quorvane::cli {

std::optional<int> CalculateFromArgs(const CliArgs& args, CliIo& io, CalculateState& state,
                                     ParabolaResults& results) {
    auto diameter = args.Get("--diameter");
    auto depth = args.Get("--depth");
    auto fd = args.Get("--fd");
    if (!diameter)
        throw UsageError{"--diameter is required"};
    if (depth.has_value() == fd.has_value())
        throw UsageError{"give either --depth or --fd"};
    state.mode = depth ? InputMode::DiameterDepth : InputMode::DiameterFocalRatio;
    state.texts.diameter = *diameter;
    state.texts.depth = depth ? *depth : *fd;
    state.texts.points = args.Get("--segments").value_or("16");
    try {
        if (auto refusal = CalculateFromTexts(state, results, args.separator))
            return Refused(io, refusal->message);
    } catch (const RuntimeError& e) {
        return Refused(io, ErrorMessageText(e.Number(), e.Description()));
    }
    return std::nullopt;
}

} // namespace quorvane::cli
