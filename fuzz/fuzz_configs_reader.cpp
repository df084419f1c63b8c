// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as configs.txt: no crash, every refusal one of the reader's
// stated failures (a missing line, a line that is no number, a number beyond
// 32 bits) with the colour not yet reached left alone, and colours that were
// read write out and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/RuntimeError.h"
#include "settings/ConfigsFile.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::int32_t foreground = kDefaultForegroundColor;
    std::int32_t background = kDefaultBackgroundColor;
    try {
        ReadConfigs(bytes, foreground, background);
    } catch (const RuntimeError& e) {
        if (e.Number() != errors::kSubscriptOutOfRange && e.Number() != errors::kTypeMismatch &&
            e.Number() != errors::kOverflow)
            std::abort();
        if (e.Description().empty() || background != kDefaultBackgroundColor)
            std::abort();
        return 0;
    }
    const std::string written = FormatConfigs(foreground, background);
    if (written.size() < 6 || written.compare(written.size() - 2, 2, "\r\n") != 0)
        std::abort();
    for (char c : written)
        if (!(c == ' ' || c == '-' || c == '\r' || c == '\n' || (c >= '0' && c <= '9')))
            std::abort();
    std::int32_t f = 0, b = 0;
    ReadConfigs(written, f, b);
    if (f != foreground || b != background)
        std::abort();
    return 0;
}
