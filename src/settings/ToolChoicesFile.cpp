// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ToolChoicesFile.h"

#include "TextSplit.h"
#include "core/TextCodec.h"

namespace quorvane {

namespace {

constexpr size_t kLongestKey = 64;
constexpr size_t kLongestValue = 400;

bool SoundKey(std::string_view key) {
    if (key.empty() || key.size() > kLongestKey)
        return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_'))
            return false;
    return true;
}

bool SoundValue(std::string_view value) {
    if (value.size() > kLongestValue)
        return false;
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            return false;
    return true;
}

} // namespace

std::string FormatToolChoices(const ToolChoices& choices) {
    std::string bytes;
    for (const auto& [key, value] : choices)
        if (SoundKey(key) && SoundValue(value)) {
            std::string line = key;
            line += '\t';
            line += value;
            AppendWindows1252(bytes, line);
            bytes += "\r\n";
        }
    return bytes;
}

ToolChoices ReadToolChoices(std::string_view bytes) {
    ToolChoices choices;
    for (std::string_view line : SplitText(bytes, "\n")) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, tab);
        const std::string_view value = line.substr(tab + 1);
        if (SoundKey(key) && SoundValue(value))
            choices[std::string(key)] = Windows1252ToUtf8(value);
    }
    return choices;
}

} // namespace quorvane
