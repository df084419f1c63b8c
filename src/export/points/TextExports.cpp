// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextExports.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Whether every byte is plain ASCII and every line break has its CR in front
// of it (the file is then the text itself). Each 16 bytes are compared with
// the 16 that start one byte earlier; what fails is gathered without a branch
// and looked at once a kilobyte.
bool IsPlainAsciiWithCrLf(std::string_view text) {
    const char* p = text.data();
    const size_t n = text.size();
    if (n == 0)
        return true;
    if (static_cast<unsigned char>(p[0]) >= 0x80 || p[0] == '\n')
        return false;
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    size_t i = 1;
    while (i + 16 <= n) {
        __m128i failed = _mm_setzero_si128();
        const size_t stop = std::min(n - 15, i + 1024);
        for (; i < stop; i += 16) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 1));
            const __m128i bareLf =
                _mm_andnot_si128(_mm_cmpeq_epi8(before, cr), _mm_cmpeq_epi8(here, lf));
            failed = _mm_or_si128(failed, _mm_or_si128(here, bareLf));
        }
        if (_mm_movemask_epi8(failed) != 0)
            return false;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80 || (p[i] == '\n' && p[i - 1] != '\r'))
            return false;
    return true;
}
#endif

} // namespace

void AppendTextFile(std::string& out, std::string_view reportText) {
#if defined(__SSE2__)
    if (IsPlainAsciiWithCrLf(reportText)) { // the report as written
        out.reserve(out.size() + reportText.size() + 2);
        out.append(reportText).append("\r\n", 2);
        return;
    }
#endif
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
