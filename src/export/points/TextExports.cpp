// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextExports.h"

#include <cstdint>
#include <cstring>

#include "LineBuffer.h"
#include "core/TextCodec.h"

namespace quorvane {

namespace {

// The bytes of a word that equal `byte`, as the top bit of each (exactly:
// no carries between the bytes).
std::uint64_t BytesEqual(std::uint64_t word, std::uint8_t byte) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t v = word ^ (0x0101010101010101ULL * byte);
    return ~(((v & kLow7) + kLow7) | v | kLow7);
}

// Whether a line break stands without its CR in front of it, eight bytes a
// step.
bool HasBareLineFeed(std::string_view text) {
    const char* p = text.data();
    const size_t n = text.size();
    size_t i = 0;
    std::uint64_t crBefore = 0; // top bit: the byte before the word is a CR
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        const std::uint64_t lf = BytesEqual(word, '\n');
        const std::uint64_t cr = BytesEqual(word, '\r');
        if (lf & ~((cr << 8) | crBefore))
            return true;
        crBefore = cr >> 56;
    }
    for (; i < n; ++i)
        if (p[i] == '\n' && (i == 0 || p[i - 1] != '\r'))
            return true;
    return false;
}

} // namespace

void AppendTextFile(std::string& out, std::string_view reportText) {
    if (!HasBareLineFeed(reportText)) { // the report as the program writes it
        out.reserve(out.size() + reportText.size() + 2);
        AppendWindows1252(out, reportText);
        out += "\r\n";
        return;
    }
    const std::string bytes = Utf8ToWindows1252(reportText);
    out.reserve(out.size() + bytes.size() + 2);
    size_t from = 0;
    for (size_t lf = bytes.find('\n'); lf != std::string::npos; lf = bytes.find('\n', lf + 1)) {
        if (lf > 0 && bytes[lf - 1] == '\r')
            continue;
        out.append(bytes, from, lf - from);
        out += "\r\n";
        from = lf + 1;
    }
    out.append(bytes, from, std::string::npos);
    out += "\r\n";
}

void AppendExcelTextFile(std::string& out, const PointTable& table, char separator) {
    out.reserve(out.size() + table.size() * 40);
    LineBuffer line(out, separator);
    for (const Point& p : table) {
        line.General(p.x).Char('\t').General(p.y).Text("\r\n");
        line.Flush();
    }
}

} // namespace quorvane
