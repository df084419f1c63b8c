#include "export/TextExports.h"

#include "core/NumberText.h"
#include "core/TextCodec.h"

namespace quorvane {

void AppendTextFile(std::string& out, std::string_view reportText) {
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
    for (const Point& p : table) {
        AppendGeneralNumberText(out, p.x, separator);
        out += '\t';
        AppendGeneralNumberText(out, p.y, separator);
        out += "\r\n";
    }
}

} // namespace quorvane
