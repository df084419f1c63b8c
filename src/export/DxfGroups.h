// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way a DXF group is written, shared by every DXF file the program
// makes: the group code right-aligned in three characters, CR LF, the value
// exactly as given, CR LF ("  0\r\nLINE\r\n", " 10\r\n 6 \r\n").
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace quorvane {

// The most bytes a group code and its line end take.
inline constexpr size_t kDxfGroupCodeRoom = 16;

// Writes the group at `at`, which has room for kDxfGroupCodeRoom + the
// value's size + 2 bytes, and returns the end.
inline char* PutDxfGroup(char* at, int code, std::string_view value) {
    if (code >= 0 && code < 1000) { // every code but a few of 1000 and more
        at[0] = code < 100 ? ' ' : static_cast<char>('0' + code / 100);
        at[1] = code < 10 ? ' ' : static_cast<char>('0' + code / 10 % 10);
        at[2] = static_cast<char>('0' + code % 10);
        at += 3;
    } else {
        char digits[kDxfGroupCodeRoom];
        const auto size =
            static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, code).ptr - digits);
        for (size_t k = size; k < 3; ++k)
            *at++ = ' ';
        std::memcpy(at, digits, size);
        at += size;
    }
    *at++ = '\r';
    *at++ = '\n';
    std::memcpy(at, value.data(), value.size());
    at += value.size();
    *at++ = '\r';
    *at++ = '\n';
    return at;
}

inline void AppendDxfGroup(std::string& out, int code, std::string_view value) {
    const size_t start = out.size();
    out.resize(start + kDxfGroupCodeRoom + value.size() + 2);
    out.resize(static_cast<size_t>(PutDxfGroup(out.data() + start, code, value) - out.data()));
}

} // namespace quorvane
