// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/templates/PdfDocument.h"

#include <cstdio>
#include <ostream>

#include "export/templates/WriterNumbers.h"

namespace quorvane::templates {

namespace {
// Objects 1 to 4 are fixed; pages and their content streams follow.
constexpr long long kCatalog = 1, kPageTree = 2, kFont = 3, kInfo = 4, kFirstPage = 5;
} // namespace

PdfDocument::PdfDocument(std::ostream& out, const std::string& title) : out_(out) {
    // /PrintScaling belongs to PDF 1.6.
    Put("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
    Object(kCatalog, "<< /Type /Catalog /Pages 2 0 R /ViewerPreferences << /PrintScaling /None "
                     ">> >>");
    Object(kFont,
           "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    Object(kInfo, "<< /Title " + LiteralString(title) + " /Producer (Quorvane) >>");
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

void PdfDocument::Put(const std::string& bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    written_ += static_cast<long long>(bytes.size());
}

void PdfDocument::Object(long long number, const std::string& body) {
    if (offsets_.size() < static_cast<size_t>(number))
        offsets_.resize(static_cast<size_t>(number), -1);
    offsets_[static_cast<size_t>(number - 1)] = written_;
    Put(std::to_string(number) + " 0 obj\n" + body + "\nendobj\n");
}

void PdfDocument::AddPage(double widthPt, double heightPt, const std::string& content) {
    const long long page = kFirstPage + 2 * PageCount();
    pageObjects_.push_back(page);
    Object(page, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + PlainNumber(widthPt, 3) + " " +
                     PlainNumber(heightPt, 3) +
                     "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                     std::to_string(page + 1) + " 0 R >>");
    // The content stream is written in three pieces: no copy of a page.
    if (offsets_.size() < static_cast<size_t>(page + 1))
        offsets_.resize(static_cast<size_t>(page + 1), -1);
    offsets_[static_cast<size_t>(page)] = written_;
    Put(std::to_string(page + 1) + " 0 obj\n<< /Length " + std::to_string(content.size()) +
        " >>\nstream\n");
    Put(content);
    Put("\nendstream\nendobj\n");
}

void PdfDocument::Finish() {
    std::string kids;
    for (size_t i = 0; i < pageObjects_.size(); ++i)
        kids += (i ? " " : "") + std::to_string(pageObjects_[i]) + " 0 R";
    Object(kPageTree,
           "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(PageCount()) + " >>");
    const long long xref = written_;
    Put("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
    for (long long off : offsets_) {
        char line[24];
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", off);
        Put(line);
    }
    Put("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) +
        " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
}

} // namespace quorvane::templates
