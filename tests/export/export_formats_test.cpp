// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The writers against golden files and the lines the program's own
// examples give.
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
#include "export/points/DxfGroups.h"
#include "export/points/ExportFormats.h"
#include "export_test_data.h"

using namespace quorvane;
using quorvane::test::ExportDataPath;
using quorvane::test::ReadBytes;
using quorvane::test::RuntimeErrorNumber;
using quorvane::test::SameBytes;

namespace {

const PointTable kFiveRows = {{-24, 6}, {-12, 1.5}, {0, 0}, {12, 1.5}, {24, 6}};

ExportSource FiveRowSource(char separator) {
    ExportSource s;
    s.table = &kFiveRows;
    s.diameterText = "48";
    s.depthText = "6";
    s.focalLengthText = separator == ',' ? "24,00" : "24.00";
    s.separator = separator;
    return s;
}

TEST(ExportFormats, FiveRowExamplesMatchGoldenFiles) {
    struct Case {
        ExportFormat format;
        char separator;
        const char* fixture;
    };
    const Case cases[] = {
        {ExportFormat::ExcelText, '.', "five_rows.excel.txt"},
        {ExportFormat::Stream, '.', "five_rows.stm"},
        {ExportFormat::Tabular, '.', "five_rows_acad.txt"},
        {ExportFormat::Hpgl, '.', "five_rows.hpg"},
        {ExportFormat::Plotter, '.', "five_rows.plt"},
        {ExportFormat::Dxf, '.', "five_rows.dxf"},
        // CAD programs and plotters read a comma as the end of a number:
        // a comma separator leaves these five files as they are.
        {ExportFormat::Stream, ',', "five_rows.stm"},
        {ExportFormat::Tabular, ',', "five_rows_acad.txt"},
        {ExportFormat::Hpgl, ',', "five_rows.hpg"},
        {ExportFormat::Plotter, ',', "five_rows.plt"},
        {ExportFormat::Dxf, ',', "five_rows.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string expected = ReadBytes(ExportDataPath(c.fixture));
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(SameBytes(ExportBytes(c.format, FiveRowSource(c.separator)), expected));
    }
}

TEST(ExportFormats, TextFileIsTheReportWithOneLineBreakAfterIt) {
    struct Case {
        const char* report;
        std::string expected;
    };
    const Case cases[] = {
        {"Linear Diam. \t102.60\r\nx  0.00  ", "Linear Diam. \t102.60\r\nx  0.00  \r\n"},
        {"edited\r\n", "edited\r\n\r\n"}, // a report ending in CR LF gets a second one
        {"a\nb", "a\r\nb\r\n"},           // a box that hands over bare line feeds
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80\r\n"}, // Windows-1252
        {"", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        ExportSource s;
        s.reportText = c.report;
        EXPECT_TRUE(SameBytes(ExportBytes(ExportFormat::Text, s), c.expected));
    }
}

// The report is checked in groups of bytes, a kilobyte between looks: a
// bare line feed, one with its CR, and a character beyond ASCII, at every
// place of a report longer than a kilobyte (a CR ending one group and its
// line feed starting the next among them).
TEST(ExportFormats, TextFileFindsABareLineFeedOrAWideCharacterAnywhere) {
    std::string plain;
    while (plain.size() < 1100)
        plain += "x   12.50  y    1.56  abcdefgh";
    for (size_t at = 0; at <= plain.size(); ++at) {
        SCOPED_TRACE(at);
        ExportSource s;
        std::string withCr = plain;
        withCr.insert(at, "\r\n");
        s.reportText = withCr;
        EXPECT_TRUE(SameBytes(ExportBytes(ExportFormat::Text, s), withCr + "\r\n"));
        std::string bare = plain;
        bare.insert(at, "\n");
        s.reportText = bare;
        EXPECT_TRUE(SameBytes(ExportBytes(ExportFormat::Text, s), withCr + "\r\n"));
        std::string wide = plain;
        wide.insert(at, "\xC3\xA9"); // U+00E9, one byte in Windows-1252
        s.reportText = wide;
        std::string inFile = plain;
        inFile.insert(at, "\xE9");
        EXPECT_TRUE(SameBytes(ExportBytes(ExportFormat::Text, s), inFile + "\r\n"));
    }
}

TEST(ExportFormats, TinyAndLargeValuesKeepTheirForms) {
    // A vertex residue, and handles past "F" and "1F".
    PointTable rows;
    for (int i = 0; i < 34; ++i)
        rows.push_back({double(i - 16), i == 16 ? 2.5e-16 : 1.5});
    ExportSource s;
    s.table = &rows;
    s.focalLengthText = "1.00";
    struct Case {
        ExportFormat format;
        const char* line;
    };
    const Case cases[] = {
        {ExportFormat::ExcelText, "\r\n0\t2.5E-16\r\n"},
        {ExportFormat::Stream, "\r\n0 2.5E-16\r\n"},
        {ExportFormat::Tabular, "\r\n17 0 2.5E-16\r\n"},
        {ExportFormat::Hpgl, "\r\nPD0,2.5E-16\r\n"},
        {ExportFormat::Plotter, "\r\nPD0.00 0.00;\r\n"},
        {ExportFormat::Dxf, "\r\n 20\r\n 2.5E-16 \r\n"},
        {ExportFormat::Dxf, "\r\n  5\r\nF\r\n"},
        {ExportFormat::Dxf, "\r\n  5\r\n1F\r\n"},
        {ExportFormat::Dxf, "\r\n  5\r\n21\r\n100\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(quorvane::test::Visible(c.line));
        EXPECT_NE(ExportBytes(c.format, s).find(c.line), std::string::npos);
    }
    EXPECT_EQ(ExportBytes(ExportFormat::Dxf, s).find("  5\r\n22\r\n"), std::string::npos);
}

TEST(ExportFormats, TooShortTablesFailAfterTheLinesBeforeTheFirstPoint) {
    const PointTable one = {{1, 2}};
    const PointTable none;
    struct Case {
        ExportFormat format;
        const PointTable* table;
        const char* written;
        bool fails;
    };
    const Case cases[] = {
        {ExportFormat::Hpgl, &one, "EcE\r\nEc&0B\r\nIN;\r\nSP1;\r\n", true},
        {ExportFormat::Plotter, &none, "IN;\r\nSP1;\r\nLT;\r\n", true},
        {ExportFormat::Plotter, &one,
         "IN;\r\nSP1;\r\nLT;\r\nPU1.00 2.00;\r\nPU0 9.00;\r\nCI0.2\r\n", false},
        {ExportFormat::Dxf, &one,
         "999\r\nThis DXF saved by the Quorvane program\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
         "  0\r\nENDSEC\r\n  0\r\nEOF\r\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ExportSource s;
        s.table = c.table;
        s.focalLengthText = "9.00";
        std::string out;
        EXPECT_EQ(RuntimeErrorNumber([&] { AppendExport(c.format, s, out); }),
                  c.fails ? errors::kSubscriptOutOfRange : 0);
        EXPECT_TRUE(SameBytes(out, c.written));
    }
}

} // namespace

namespace {

// Both DXF writers write their groups through one function.
TEST(DxfGroups, CodeRightAlignedInThreeThenTheValueAsGiven) {
    struct Case {
        int code;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "LINE", "  0\r\nLINE\r\n"},        {10, " 6 ", " 10\r\n 6 \r\n"},
        {62, "    255", " 62\r\n    255\r\n"}, {999, "note", "999\r\nnote\r\n"},
        {1071, "7", "1071\r\n7\r\n"},          {-1, "", " -1\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::string out = "kept";
        AppendDxfGroup(out, c.code, c.value);
        EXPECT_EQ(out, std::string("kept") + c.expected);
    }
}

} // namespace
