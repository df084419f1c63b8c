// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/DxfWriter.h"

#include <charconv>
#include <cstring>

#include "core/NumberText.h"

namespace quorvane {

namespace {

// The coordinate texts of one row, each followed by its CR LF.
struct RowTexts {
    char x[kNumberTextRoom + 2];
    char y[kNumberTextRoom + 2];
    int xSize = 0;
    int ySize = 0;
};

void WriteTexts(RowTexts& t, const Point& p, char separator) {
    t.xSize = WritePrintNumberText(p.x, separator, t.x);
    t.x[t.xSize++] = '\r';
    t.x[t.xSize++] = '\n';
    t.ySize = WritePrintNumberText(p.y, separator, t.y);
    t.y[t.ySize++] = '\r';
    t.y[t.ySize++] = '\n';
}

// Appends `text` (a literal) at `at`.
template <size_t N> char* Put(char* at, const char (&text)[N]) {
    std::memcpy(at, text, N - 1);
    return at + N - 1;
}

char* Put(char* at, const char* text, int size) {
    std::memcpy(at, text, static_cast<size_t>(size));
    return at + size;
}

} // namespace

void AppendDxfFile(std::string& out, const PointTable& table, char separator) {
    out.reserve(out.size() + 80 + table.size() * 190);
    out += "999\r\nThis DXF saved by the Quorvane program\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    if (table.size() >= 2) {
        // Each LINE entity is written into a buffer and appended once.
        char entity[512];
        RowTexts texts[2];
        WriteTexts(texts[0], table[0], separator);
        for (size_t k = 1; k < table.size(); ++k) {
            const RowTexts& from = texts[(k - 1) % 2];
            RowTexts& to = texts[k % 2];
            WriteTexts(to, table[k], separator);
            char* at = Put(entity, "  0\r\nLINE\r\n  5\r\n");
            char* handle = at;
            at = std::to_chars(at, at + 24, k, 16).ptr;
            for (char* c = handle; c != at; ++c)
                if (*c >= 'a' && *c <= 'f')
                    *c = static_cast<char>(*c - 'a' + 'A');
            at = Put(at, "\r\n100\r\nAcDbEntity\r\n  8\r\n0\r\n 62\r\n    "
                         "255\r\n100\r\nAcDbLine\r\n 10\r\n");
            at = Put(at, from.x, from.xSize);
            at = Put(at, " 20\r\n");
            at = Put(at, from.y, from.ySize);
            at = Put(at, " 30\r\n 0 \r\n 11\r\n");
            at = Put(at, to.x, to.xSize);
            at = Put(at, " 21\r\n");
            at = Put(at, to.y, to.ySize);
            at = Put(at, " 31\r\n 0 \r\n");
            out.append(entity, at);
        }
    }
    out += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

} // namespace quorvane
