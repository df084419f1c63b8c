// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small PDF writer: pages of vector content streams and the standard
// Helvetica font (resource /F1), nothing else. Each page goes to the stream
// as soon as it is added, so a document of any length needs the memory of
// one page: what stays behind is two offsets a page for the cross-reference
// table. The viewer preferences ask for printing at 100 % (no scaling to
// the printer's margins), which a template at true size needs.
#include <iosfwd>
#include <string>
#include <vector>

namespace quorvane::templates {

inline constexpr double kPointsPerMm = 72.0 / 25.4;

class PdfDocument {
public:
    // Writes the header and the document's fixed objects to `out`.
    PdfDocument(std::ostream& out, const std::string& title);

    // Writes one page (size in points) and its content stream (PDF operators).
    void AddPage(double widthPt, double heightPt, const std::string& content);
    long long PageCount() const { return static_cast<long long>(pageObjects_.size()); }

    // Writes the page tree, the cross-reference table and the trailer.
    void Finish();

    // A PDF literal string: parentheses and backslashes escaped, bytes
    // outside printable ASCII written as octal escapes.
    static std::string LiteralString(const std::string& text);

private:
    // Writes object `number` and remembers where it starts.
    void Object(long long number, const std::string& body);
    void Put(const std::string& bytes);

    std::ostream& out_;
    long long written_ = 0;
    std::vector<long long> offsets_;     // by object number less one
    std::vector<long long> pageObjects_; // the page objects' numbers
};

} // namespace quorvane::templates
