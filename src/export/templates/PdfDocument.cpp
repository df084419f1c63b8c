// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/templates/PdfDocument.h"

#include <cstdio>
#include <ostream>
#include <sstream>

#include "export/templates/WriterNumbers.h"

namespace quorvane::templates {

void PdfDocument::AddPage(double widthPt, double heightPt, std::string content) {
    pages_.push_back({widthPt, heightPt, std::move(content)});
}

std::string PdfDocument::LiteralString(const std::string& text) {
    std::string out = "(";
    for (unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + ")";
}

void PdfDocument::Write(std::ostream& out) const {
    // Objects: 1 catalog, 2 page tree, 3 font, 4 info, then a page and its
    // content stream for every page.
    std::vector<std::string> objects;
    std::string kids;
    for (size_t i = 0; i < pages_.size(); ++i)
        kids += (i ? " " : "") + std::to_string(5 + 2 * i) + " 0 R";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " +
                      std::to_string(pages_.size()) + " >>");
    objects.push_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Title " + LiteralString(title_) + " /Producer (Quorvane) >>");
    for (size_t i = 0; i < pages_.size(); ++i) {
        const Page& p = pages_[i];
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + PlainNumber(p.width, 3) +
                          " " + PlainNumber(p.height, 3) +
                          "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                          std::to_string(6 + 2 * i) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(p.content.size()) + " >>\nstream\n" +
                          p.content + "\nendstream");
    }
    std::ostringstream body;
    body << "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::streamoff> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(body.tellp());
        body << (i + 1) << " 0 obj\n" << objects[i] << "\nendobj\n";
    }
    const std::streamoff xref = body.tellp();
    body << "xref\n0 " << objects.size() + 1 << "\n0000000000 65535 f \n";
    for (std::streamoff off : offsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(off));
        body << line;
    }
    body << "trailer\n<< /Size " << objects.size() + 1 << " /Root 1 0 R /Info 4 0 R >>\n"
         << "startxref\n"
         << xref << "\n%%EOF\n";
    out << body.str();
}

} // namespace quorvane::templates
