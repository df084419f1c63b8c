#pragma once
// The program-wide values every window and flow shares.
#include <cstdint>
#include <string>

#include "core/Parabola.h"

namespace quorvane {

inline constexpr std::int32_t kDefaultForegroundColor = 12582912; // hex C00000
inline constexpr std::int32_t kDefaultBackgroundColor =
    std::int32_t(0x80000009u); // system colour 9

struct AppState {
    ParabolaResults results;
    InputMode inputMode = InputMode::DiameterDepth;
    bool resultsReady = false;
    bool calculating = false;
    std::string lastFolder;
    std::int32_t foregroundColor = kDefaultForegroundColor;
    std::int32_t backgroundColor = kDefaultBackgroundColor;
    double feedFOverD = 0;
};

} // namespace quorvane
