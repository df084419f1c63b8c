// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/templates/DxfTemplateWriter.h"

#include <ostream>

#include "export/DxfGroups.h"
#include "export/templates/WriterNumbers.h"

namespace quorvane::templates {

namespace {

// The drawing's groups, each written as every DXF file of the program writes one.
class DxfGroups {
public:
    explicit DxfGroups(std::ostream& out) : out_(out) {}

    DxfGroups& operator()(int code, const std::string& value) {
        std::string group;
        AppendDxfGroup(group, code, value);
        out_ << group;
        return *this;
    }
    DxfGroups& operator()(int code, int value) { return (*this)(code, std::to_string(value)); }
    DxfGroups& Number(int code, double value) { return (*this)(code, PlainNumber(value, 6)); }
    DxfGroups& Point(int code, Vec2 p) {
        Number(code, p.x);
        Number(code + 10, p.y);
        return Number(code + 20, 0);
    }

private:
    std::ostream& out_;
};

void WritePolyline(DxfGroups& g, const char* layer, const Path& path, bool closed) {
    g(0, "POLYLINE")(8, layer)(66, 1).Point(10, {0, 0})(70, closed ? 1 : 0);
    for (const Vec2& p : path)
        g(0, "VERTEX")(8, layer).Point(10, p);
    g(0, "SEQEND")(8, layer);
}

void WriteLayer(DxfGroups& g, const char* name, int colour) {
    g(0, "LAYER")(2, name)(70, 0)(62, colour)(6, "CONTINUOUS");
}

} // namespace

int DxfUnitsCode(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Centimetre:
        return 5;
    case LengthUnit::Metre:
        return 6;
    case LengthUnit::Inch:
        return 1;
    case LengthUnit::Millimetre:
        break;
    }
    return 4;
}

void WriteTemplateDxf(std::ostream& out, const TemplateDrawing& drawing) {
    DxfGroups g(out);
    const Rect b = drawing.Bounds();
    g(999, "Build template: " + drawing.title);
    g(0, "SECTION")(2, "HEADER");
    g(9, "$ACADVER")(1, "AC1009");
    g(9, "$INSUNITS")(70, DxfUnitsCode(drawing.unit));
    g(9, "$MEASUREMENT")(70, drawing.unit == LengthUnit::Inch ? 0 : 1);
    g(9, "$EXTMIN").Point(10, {b.x, b.y});
    g(9, "$EXTMAX").Point(10, {b.Right(), b.Top()});
    g(0, "ENDSEC");

    g(0, "SECTION")(2, "TABLES");
    g(0, "TABLE")(2, "LTYPE")(70, 1);
    g(0, "LTYPE")(2, "CONTINUOUS")(70, 0)(3, "Solid line")(72, 65)(73, 0).Number(40, 0);
    g(0, "ENDTAB");
    g(0, "TABLE")(2, "LAYER")(70, 3);
    WriteLayer(g, kDxfOutlineLayer, 7);
    WriteLayer(g, kDxfGuidesLayer, 5);
    WriteLayer(g, kDxfLabelsLayer, 3);
    g(0, "ENDTAB");
    g(0, "ENDSEC");

    g(0, "SECTION")(2, "ENTITIES");
    for (const Path& p : drawing.outlines)
        WritePolyline(g, kDxfOutlineLayer, p, true);
    for (const Path& p : drawing.guides)
        WritePolyline(g, kDxfGuidesLayer, p, false);
    for (const DrawingLabel& l : drawing.labels) {
        // Centred on its point: 72 = 1 places the text by the second point.
        g(0, "TEXT")(8, kDxfLabelsLayer)
            .Point(10, l.at)
            .Number(40, l.height)(1, l.text)(72, 1)
            .Point(11, l.at);
    }
    g(0, "ENDSEC");
    g(0, "EOF");
}

} // namespace quorvane::templates
