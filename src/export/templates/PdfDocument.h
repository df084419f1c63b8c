// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small PDF 1.4 writer: pages of vector content streams and the standard
// Helvetica font (resource /F1), nothing else. Pages are added with their
// size in points and their content stream as PDF operators.
#include <iosfwd>
#include <string>
#include <vector>

namespace quorvane::templates {

inline constexpr double kPointsPerMm = 72.0 / 25.4;

class PdfDocument {
public:
    explicit PdfDocument(std::string title) : title_(std::move(title)) {}

    void AddPage(double widthPt, double heightPt, std::string content);
    size_t PageCount() const { return pages_.size(); }

    // The whole file: header, objects, cross-reference table, trailer.
    void Write(std::ostream& out) const;

    // A PDF literal string: parentheses and backslashes escaped, bytes
    // outside printable ASCII written as octal escapes.
    static std::string LiteralString(const std::string& text);

private:
    struct Page {
        double width, height;
        std::string content;
    };
    std::string title_;
    std::vector<Page> pages_;
};

} // namespace quorvane::templates
