// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any three typed texts, either input mode, either separator, through the
// checks and the whole Calculate action: no crash, no hang, every refusal is
// one of the stated messages, every failure a run-time error, and no
// infinity or NaN in the report or the table.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "core/InputRules.h"
#include "core/RuntimeError.h"

using namespace quorvane;

namespace {
const std::set<std::string> kMessages = {
    "Please entered a number for the Diameter", "Please entered a number for the Depth",
    "Please entered a number for the f/D",      "Please Don't Exceed 32,766 for the Diameter",
    "Please Don't Exceed 32,766 for the Depth", "Please Don't Exceed 32,766 for the f/D"};
const std::set<int> kFailures = {errors::kInvalidArgument, errors::kOverflow,
                                 errors::kDivisionByZero, errors::kTypeMismatch,
                                 errors::kInvalidPropertyValue};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::uint8_t flags = data[0];
    const char separator = (flags & 1) ? ',' : '.';
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Three texts separated by newlines.
    std::string parts[3];
    int k = 0;
    for (char c : rest) {
        if (c == '\n' && k < 2)
            ++k;
        else
            parts[k] += c;
    }
    CalculateState state;
    state.mode = (flags & 2) ? InputMode::DiameterFocalRatio : InputMode::DiameterDepth;
    state.texts = {parts[0], parts[1], parts[2].empty() ? "16" : parts[2]};
    ParabolaResults results;
    try {
        if (auto refusal = CalculateFromTexts(state, results, separator)) {
            if (!kMessages.count(refusal->message))
                std::abort();
            return 0;
        }
    } catch (const RuntimeError& e) {
        if (!kFailures.count(e.Number()))
            std::abort();
        return 0;
    }
    const std::string& report = results.model.resultReport;
    if (report.find("inf") != std::string::npos || report.find("nan") != std::string::npos)
        std::abort();
    if (results.table.size() < 3 || results.table.size() > 2003)
        std::abort();
    for (const Point& p : results.table)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            std::abort();
    // A second segment check as the segment box runs it.
    CheckSegmentBox(parts[2], state.sliders.segments, results.model.segmentCount, separator);
    return 0;
}
