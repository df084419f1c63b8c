// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/DxfWriter.h"

#include <charconv>

#include "core/NumberText.h"
#include "export/DxfGroups.h"

namespace quorvane {

namespace {

// The coordinate texts of one row.
struct RowTexts {
    char x[kNumberTextRoom];
    char y[kNumberTextRoom];
    int xSize = 0;
    int ySize = 0;

    std::string_view X() const { return {x, static_cast<size_t>(xSize)}; }
    std::string_view Y() const { return {y, static_cast<size_t>(ySize)}; }
};

void WriteTexts(RowTexts& t, const Point& p, char separator) {
    t.xSize = WritePrintNumberText(p.x, separator, t.x);
    t.ySize = WritePrintNumberText(p.y, separator, t.y);
}

// The segment number in upper-case hexadecimal.
std::string_view Handle(char (&text)[24], size_t k) {
    char* end = std::to_chars(text, text + sizeof text, k, 16).ptr;
    for (char* c = text; c != end; ++c)
        if (*c >= 'a' && *c <= 'f')
            *c = static_cast<char>(*c - 'a' + 'A');
    return {text, static_cast<size_t>(end - text)};
}

} // namespace

void AppendDxfFile(std::string& out, const PointTable& table, char separator) {
    // Room for the longest entity a row can make (its fixed groups take 120
    // bytes, then the handle and four number texts), so the file never
    // grows by copying; pages of the room never written are never touched.
    constexpr size_t kEntityRoom = 120 + 16 + 4 * static_cast<size_t>(kNumberTextRoom);
    out.reserve(out.size() + 80 + table.size() * kEntityRoom);
    AppendDxfGroup(out, 999, "This DXF saved by the Quorvane program");
    AppendDxfGroup(out, 0, "SECTION");
    AppendDxfGroup(out, 2, "ENTITIES");
    if (table.size() >= 2) {
        // Each LINE entity is written into a buffer and appended once.
        char entity[512];
        char handle[24];
        RowTexts texts[2];
        WriteTexts(texts[0], table[0], separator);
        for (size_t k = 1; k < table.size(); ++k) {
            const RowTexts& from = texts[(k - 1) % 2];
            RowTexts& to = texts[k % 2];
            WriteTexts(to, table[k], separator);
            char* at = PutDxfGroup(entity, 0, "LINE");
            at = PutDxfGroup(at, 5, Handle(handle, k));
            at = PutDxfGroup(at, 100, "AcDbEntity");
            at = PutDxfGroup(at, 8, "0");
            at = PutDxfGroup(at, 62, "    255");
            at = PutDxfGroup(at, 100, "AcDbLine");
            at = PutDxfGroup(at, 10, from.X());
            at = PutDxfGroup(at, 20, from.Y());
            at = PutDxfGroup(at, 30, " 0 ");
            at = PutDxfGroup(at, 11, to.X());
            at = PutDxfGroup(at, 21, to.Y());
            at = PutDxfGroup(at, 31, " 0 ");
            out.append(entity, at);
        }
    }
    AppendDxfGroup(out, 0, "ENDSEC");
    AppendDxfGroup(out, 0, "EOF");
}

} // namespace quorvane
