// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/templates/SvgTemplateWriter.h"

#include <ostream>

#include "WriterNumbers.h"

namespace quorvane::templates {

namespace {

// Helvetica's capital letters stand this share of the font size.
constexpr double kCapHeightShare = 0.718;

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

struct Frame {
    Rect bounds; // the drawing's, in its unit
    double mm;   // millimetres per unit

    double X(double x) const { return (x - bounds.x) * mm + kSvgBorderMm; }
    double Y(double y) const { return (bounds.Top() - y) * mm + kSvgBorderMm; }
};

void WritePath(std::ostream& out, const Frame& f, const Path& path, bool closed) {
    out << "<path d=\"";
    for (size_t i = 0; i < path.size(); ++i)
        out << (i == 0 ? "M" : " L") << PlainNumber(f.X(path[i].x)) << ","
            << PlainNumber(f.Y(path[i].y));
    out << (closed ? " Z" : "") << "\"/>\n";
}

} // namespace

void WriteTemplateSvg(std::ostream& out, const TemplateDrawing& drawing) {
    const Frame f{drawing.Bounds(), drawing.MillimetresPerUnit()};
    const std::string w = PlainNumber(f.bounds.width * f.mm + 2 * kSvgBorderMm);
    const std::string h = PlainNumber(f.bounds.height * f.mm + 2 * kSvgBorderMm);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << w
        << "mm\" height=\"" << h << "mm\" viewBox=\"0 0 " << w << " " << h << "\">\n"
        << "<title>" << Escaped(drawing.title) << "</title>\n"
        << "<desc>Drawn at true size: 1 user unit is 1 mm.</desc>\n";
    out << "<g id=\"outline\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.3\" "
           "stroke-linejoin=\"round\">\n";
    for (const Path& p : drawing.outlines)
        WritePath(out, f, p, true);
    out << "</g>\n<g id=\"guides\" fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"0.2\" "
           "stroke-dasharray=\"3,1.5\">\n";
    for (const Path& p : drawing.guides)
        WritePath(out, f, p, false);
    out << "</g>\n<g id=\"labels\" font-family=\"Helvetica, Arial, sans-serif\" "
           "fill=\"#000000\" text-anchor=\"middle\">\n";
    for (const DrawingLabel& l : drawing.labels)
        out << "<text x=\"" << PlainNumber(f.X(l.at.x)) << "\" y=\"" << PlainNumber(f.Y(l.at.y))
            << "\" font-size=\"" << PlainNumber(l.height * f.mm / kCapHeightShare) << "\">"
            << Escaped(l.text) << "</text>\n";
    out << "</g>\n</svg>\n";
}

} // namespace quorvane::templates
