// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as an input values file: no crash; the values reach the boxes in
// order 0, 1, 2 as their lines are read; a refusal is the stated failure
// (subscript out of range) before the third value; no value holds a tab or
// a line end; and three values read, written again and read back come out
// trimmed and otherwise unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "settings/InputValuesFile.h"

using namespace quorvane;

namespace {

std::vector<std::string> Read(std::string_view bytes, bool& refused) {
    std::vector<std::string> values;
    refused = false;
    try {
        ReadInputValues(bytes, [&](int index, std::string value) {
            if (index != static_cast<int>(values.size()))
                std::abort();
            values.push_back(std::move(value));
        });
    } catch (const RuntimeError& e) {
        if (e.Number() != errors::kSubscriptOutOfRange || values.size() >= 3)
            std::abort();
        refused = true;
    }
    if (!refused && values.size() != 3)
        std::abort();
    return values;
}

// Bytes that Windows-1252 leaves unassigned do not survive the way back.
bool HasUnassignedByte(std::string_view bytes) {
    for (unsigned char c : bytes)
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bool refused = false;
    const std::vector<std::string> values = Read(bytes, refused);
    for (const std::string& v : values)
        if (v.find('\t') != std::string::npos || v.find("\r\n") != std::string::npos)
            std::abort();
    if (refused)
        return 0;

    const std::string file = FormatInputValuesFile(values[0], values[1], values[2]);
    const std::vector<std::string> back = Read(file, refused);
    if (refused)
        std::abort();
    if (HasUnassignedByte(bytes))
        return 0;
    for (int k = 0; k < 3; ++k)
        if (back[k] != TrimBlanks(values[k]))
            std::abort();
    return 0;
}
