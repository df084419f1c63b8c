// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text through the numeric test, the conversions and the number texts:
// no crash, no infinity or NaN, and the general form reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/NumberText.h"
#include "core/RuntimeError.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto value = ParseNumericText(text, separator);
    if (IsNumericText(text, separator) != value.has_value())
        std::abort();
    if (!value)
        return 0;
    if (!std::isfinite(*value))
        std::abort();
    std::string general = GeneralNumberText(*value, separator);
    auto back = ParseNumericText(general, separator);
    if (!back)
        std::abort();
    if (*value != 0 && std::fabs(*back - *value) > std::fabs(*value) * 1e-14)
        std::abort();
    for (const std::string& s :
         {FormatFixed00(*value, separator), FormatFixed0000(*value, separator),
          FormatFixed0(*value, separator), PrintNumberText(*value, separator)}) {
        if (s.find("inf") != std::string::npos || s.find("nan") != std::string::npos)
            std::abort();
    }
    try {
        long whole = ToWholeNumber(text, separator);
        if (std::fabs(static_cast<double>(whole) - *value) > 0.5)
            std::abort();
    } catch (const RuntimeError& e) {
        if (e.Number() != errors::kOverflow)
            std::abort();
    }
    return 0;
}
