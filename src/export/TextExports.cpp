#include "export/TextExports.h"

#include "core/NumberText.h"
#include "core/TextCodec.h"

namespace quorvane {

void AppendTextFile(std::string& out, std::string_view reportText) {
    const std::string bytes = Utf8ToWindows1252(reportText);
    out.reserve(out.size() + bytes.size() + bytes.size() / 16 + 2);
    char previous = '\0';
    for (char c : bytes) {
        if (c == '\n' && previous != '\r') out += '\r';
        out += c;
        previous = c;
    }
    out += "\r\n";
}

void AppendExcelTextFile(std::string& out, const PointTable& table, char separator) {
    out.reserve(out.size() + table.size() * 40);
    for (const Point& p : table) {
        out += GeneralNumberText(p.x, separator);
        out += '\t';
        out += GeneralNumberText(p.y, separator);
        out += "\r\n";
    }
}

} // namespace quorvane
