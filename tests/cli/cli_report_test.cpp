// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "cli_runner.h"
#include "test_support.h"

using namespace quorvane::test;

TEST(Cli, ReportMatchesTheReportBoxByteForByte) {
    auto run = RunCli({"report", "--diameter", "100", "--depth", "10", "--segments", "16"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(SameBytes(run.out, ReadBytes(TestDataPath("cli/report_100_10_16.txt"))));
    EXPECT_EQ(run.err, "");
    // 16 segments is the default.
    EXPECT_EQ(RunCli({"report", "--diameter", "100", "--depth", "10"}).out, run.out);
}

TEST(Cli, ReportWritesTheFileNamedByO) {
    std::string path = std::filesystem::temp_directory_path() / "quorvane-cli-report-test.txt";
    auto run = RunCli({"report", "--diameter", "100", "--depth", "10", "-o", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(SameBytes(ReadBytes(path), ReadBytes(TestDataPath("cli/report_100_10_16.txt"))));
    std::remove(path.c_str());
}

TEST(Cli, ExitStatusesAndMessages) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStartsWith;
    };
    const Case cases[] = {
        {{"report", "--diameter", "100", "--fd", "0"},
         1,
         "There was an Error\n\nThe Error was: Error Number 11 : Division by zero\n"},
        {{"report", "--diameter", "abc", "--depth", "10"},
         1,
         "Please entered a number for the Diameter\n"},
        {{"report", "--diameter", "100", "--fd", "x"}, 1, "Please entered a number for the f/D\n"},
        {{"report", "--diameter", "40000", "--depth", "10"},
         1,
         "Please Don't Exceed 32,766 for the Diameter\n"},
        {{"report", "--diameter", "0.3", "--depth", "10"},
         1,
         "There was an Error\n\nThe Error was: Error Number 380 : Invalid property value\n"},
        {{"report", "--diameter", "100"}, 2, "quorvane-cli: give either --depth or --fd"},
        {{"report", "--diameter", "100", "--depth", "1", "--fd", "1"},
         2,
         "quorvane-cli: give either"},
        {{"report", "--depth", "10"}, 2, "quorvane-cli: --diameter is required"},
        {{"report", "--diameter", "100", "--depth", "10", "--bogus", "1"},
         2,
         "quorvane-cli: unknown option: --bogus"},
        {{"frobnicate"}, 2, "quorvane-cli: unknown command: frobnicate"},
        {{}, 2, "quorvane-cli: no command given"},
        {{"report", "--diameter"}, 2, "quorvane-cli: --diameter needs a value"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        auto run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.errStartsWith.size()), c.errStartsWith);
    }
}

TEST(Cli, HelpAndVersion) {
    auto help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("report --diameter T (--depth T | --fd T) [--segments N]"),
              std::string::npos);
    auto version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("quorvane-cli ", 0), 0u);
}

TEST(Cli, DecimalSeparator) {
    auto run = RunCli({"--decimal-separator", ",", "report", "--diameter", "120", "--fd", "0,45"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, 22), "Linear Diam. \t125,89\r\n");
    // A point is no separator when the comma is.
    EXPECT_EQ(
        RunCli({"--decimal-separator", ",", "report", "--diameter", "120", "--fd", "0.45"}).status,
        1);
}
