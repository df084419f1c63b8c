#include "export/DxfWriter.h"

#include <charconv>

#include "core/NumberText.h"

namespace quorvane {

namespace {

// The coordinate texts of one row, each followed by its CR LF.
struct RowTexts {
    std::string x;
    std::string y;
};

RowTexts TextsOf(const Point& p, char separator) {
    RowTexts t;
    AppendPrintNumberText(t.x, p.x, separator);
    t.x += "\r\n";
    AppendPrintNumberText(t.y, p.y, separator);
    t.y += "\r\n";
    return t;
}

} // namespace

void AppendDxfFile(std::string& out, const PointTable& table, char separator) {
    out.reserve(out.size() + 80 + table.size() * 190);
    out += "999\r\nThis DXF saved by the Quorvane program\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    if (table.size() >= 2) {
        RowTexts from = TextsOf(table[0], separator);
        for (size_t k = 1; k < table.size(); ++k) {
            RowTexts to = TextsOf(table[k], separator);
            out += "  0\r\nLINE\r\n  5\r\n";
            char buf[24];
            auto res = std::to_chars(buf, buf + sizeof buf, k, 16);
            for (char* c = buf; c != res.ptr; ++c)
                if (*c >= 'a' && *c <= 'f')
                    *c = static_cast<char>(*c - 'a' + 'A');
            out.append(buf, res.ptr);
            out +=
                "\r\n100\r\nAcDbEntity\r\n  8\r\n0\r\n 62\r\n    255\r\n100\r\nAcDbLine\r\n 10\r\n";
            out += from.x;
            out += " 20\r\n";
            out += from.y;
            out += " 30\r\n 0 \r\n 11\r\n";
            out += to.x;
            out += " 21\r\n";
            out += to.y;
            out += " 31\r\n 0 \r\n";
            from = std::move(to);
        }
    }
    out += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

} // namespace quorvane
