// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli centred and offset, run as a user would run them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "cli_runner.h"
#include "test_support.h"

using quorvane::test::CliRun;
using quorvane::test::ReadBytes;
using quorvane::test::RunCli;

namespace {

std::string Golden(const std::string& name) {
    return ReadBytes(std::string(QUORVANE_FEED_TEST_DATA) + "/" + name);
}

// The result text inside a result file: everything after the dashes, less
// the final line end.
std::string ResultTextOf(const std::string& file) {
    const std::string dashes = std::string(25, '-') + "\r\n";
    std::string text = file.substr(file.find(dashes) + dashes.size());
    return text.substr(0, text.size() - 2);
}

} // namespace

TEST(FeedCli, ResultTextsAndFiles) {
    struct Case {
        std::vector<std::string> args;
        const char* golden;
    };
    const Case cases[] = {
        {{"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--units", "mm"},
         "centred_example.txt"},
        {{"offset", "--freq", "2750", "--large", "333", "--small", "222", "--depth", "11",
          "--deepest", "123", "--units", "mm"},
         "offset_sample.txt"},
    };
    const std::string file = std::filesystem::temp_directory_path() /
                             ("feed-cli-result-" + std::to_string(getpid()) + ".txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        CliRun text = RunCli(c.args);
        EXPECT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out, ResultTextOf(Golden(c.golden)) + "\n");
        auto withFile = c.args;
        withFile.insert(withFile.end(), {"-o", file});
        CliRun saved = RunCli(withFile);
        EXPECT_EQ(saved.status, 0) << saved.err;
        EXPECT_EQ(saved.out, "");
        EXPECT_EQ(ReadBytes(file), Golden(c.golden));
        std::remove(file.c_str());
    }
}

TEST(FeedCli, ModesUnitsAndSeparators) {
    CliRun fd = RunCli({"--decimal-separator", ",", "centred", "--freq", "2450", "--diameter",
                        "600", "--fd", "0,681818", "--units", "mm", "-o", "-"});
    EXPECT_EQ(fd.status, 0);
    EXPECT_NE(fd.out.find("Depth    \t55,00 mm.\r\nf/D      \t0,681818\r\n"), std::string::npos)
        << fd.out;
    CliRun inches = RunCli(
        {"centred", "--freq", "2450", "--diameter", "24", "--depth", "2.5", "--units", "in"});
    EXPECT_EQ(inches.out.substr(0, 36), "f/D = 0.60\r\nFocal Length = 14.40 in.");
    CliRun offsetInches = RunCli({"offset", "--freq", "2750", "--large", "13.1102362204724",
                                  "--small", "8.74015748031496", "--depth", "0.433070866141732",
                                  "--deepest", "4.84251968503937", "--units", "in"});
    EXPECT_EQ(offsetInches.out.substr(0, 29), "The Focal Length is 22.53 in.");
    // --unit, the name every other command takes, is the same option.
    EXPECT_EQ(
        RunCli({"centred", "--freq", "2450", "--diameter", "24", "--depth", "2.5", "--unit", "in"})
            .out,
        inches.out);
    EXPECT_EQ(RunCli({"offset", "--freq", "2750", "--large", "13.1102362204724", "--small",
                      "8.74015748031496", "--depth", "0.433070866141732", "--deepest",
                      "4.84251968503937", "--unit", "in", "--units", "in"})
                  .out,
              offsetInches.out);
}

TEST(FeedCli, RefusalsFailuresAndUsage) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // exact, or the start of the usage text
    };
    const std::vector<std::string> offset = {"offset", "--freq",  "2750", "--large",
                                             "333",    "--small", "222",  "--depth",
                                             "11",     "--units", "mm",   "--deepest"};
    auto with = [&](std::string deepest) {
        auto a = offset;
        a.push_back(deepest);
        return a;
    };
    const Case cases[] = {
        {{"centred", "--freq", "x", "--diameter", "600", "--depth", "55", "--units", "mm"},
         1,
         "Non-numeric input for Frequency\n"},
        {{"centred", "--freq", "2450", "--diameter", "600", "--fd", "", "--units", "mm"},
         1,
         "Non-numeric input for f/D\n"},
        {{"centred", "--freq", "2450", "--diameter", "600", "--fd", "0.15", "--units", "mm"},
         1,
         "There was an Error\n\nThe Error was: Error Number 5 : Invalid procedure call or "
         "argument\n\n"
         "Please Verify the the Dimensions\n"},
        {with("abc"), 1,
         "A Non-Numeric Value was entered in the Distance of deepest pt from bottom edge of lg "
         "axis Textbox\n"},
        {{"offset", "--freq", "2750", "--large", "100", "--small", "222", "--depth", "11",
          "--deepest", "1", "--units", "mm"},
         1,
         "You entered a smaller value for the Large Axis than for the Small Axis\n"},
        {{"offset", "--freq", "2750", "--large", "333", "--small", "222", "--depth", "0",
          "--deepest", "1", "--units", "mm"},
         1,
         "There was an Error\n\nThe Error was: Error Number 11 : Division by zero\n\nPlease Verify "
         "the "
         "Dimensions that are entered into this program.\n"},
        {{"centred", "--freq", "2450", "--diameter", "600", "--depth", "55"},
         2,
         "quorvane-cli: --unit is required"},
        {{"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--fd", "1", "--units",
          "mm"},
         2,
         "quorvane-cli: give either --depth or --fd"},
        // Units given; the rim and depth of this dish put the vertex 306.4 mm
        // from the bottom edge, which the result text does not say.
        {with("1"), 0,
         "Note: this dish has a clearance of 306.4 mm between the paraboloid's axis and its "
         "bottom edge, which this calculation does not model (it puts the vertex on the bottom "
         "edge). Taken as a section of a paraboloid, the dish has a focal length of 186.7 mm.\n"
         "quorvane-cli offset-dish --width 222 --height 333 --depth 11 --deepest 1 --unit mm "
         "--freq 2750 works out its geometry.\n"},
        {{"offset", "--freq", "2750", "--large", "333", "--small", "222", "--depth", "11",
          "--deepest", "1", "--units", "cm"},
         2,
         "quorvane-cli: --units takes mm or in"},
        {{"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--unit", "cm"},
         2,
         "quorvane-cli: --unit takes mm or in"},
        {{"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--unit", "mm",
          "--units", "in"},
         2,
         "quorvane-cli: --unit and --units name different units"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, c.status);
        if (c.status == 2)
            EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
        else
            EXPECT_EQ(r.err, c.err);
        if (c.status != 0) {
            EXPECT_EQ(r.out, "");
        }
    }
}
