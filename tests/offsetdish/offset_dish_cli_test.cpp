// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli offset-dish, and the note quorvane-cli offset prints for a
// dish whose vertex it places on the bottom edge when the rim says otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "cli_runner.h"
#include "test_support.h"

using namespace quorvane::test;
using Json = nlohmann::ordered_json;

namespace {

const std::vector<std::string> kExample = {
    "offset-dish", "--width", "1200", "--height", "1500", "--depth", "90", "--deepest", "682.5"};

std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

} // namespace

TEST(OffsetDishCli, TextOfTheExampleDish) {
    const CliRun run = RunCli(kExample);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* line : {
             "\nFocal length                          800.0 mm\n",
             "\nClearance, axis to bottom edge        600.0 mm\n",
             "\nLower edge seen from the focus        41.11 deg\n",
             "\nUpper edge seen from the focus        96.73 deg\n",
             "\nHalf-angle of the rim cone            27.81 deg\n",
             "\nFeed aim at the dish's centre         73.74 deg\n",
             "\nFeed aim on the rim cone's bisector   68.92 deg\n",
             "\nDeepest point from bottom edge        682.5 mm\n",
             "\nThe deepest point measured 682.5 mm from the bottom edge; the geometry puts it at "
             "682.5 mm, the same place.",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin\n" << run.out;
    // No frequency, no gain figures.
    EXPECT_EQ(run.out.find("Gain"), std::string::npos);
}

TEST(OffsetDishCli, JsonKeysAndFigures) {
    const CliRun run =
        RunCli(With(kExample, {"--freq", "10000", "--feed-n", "12", "--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonReadsJson(run.out));
    const Json j = Json::parse(run.out);
    const std::pair<const char*, double> figures[] = {
        {"focal_length", 800.0},
        {"clearance", 600.0},
        {"rim_tilt", 53.1301},
        {"parent_diameter", 3600.0},
        {"parent_f_over_d", 0.2222},
        {"focus_to_bottom_edge", 912.5},
        {"focus_to_top_edge", 1812.5},
        {"lower_edge_angle", 41.1121},
        {"upper_edge_angle", 96.7307},
        {"rim_half_angle", 27.8093},
        {"aim_centre_angle", 73.7398},
        {"aim_bisector_angle", 68.9214},
        {"equivalent_f_over_d", 1.0098},
        {"mount_tilt", 36.8699},
        {"deepest_point_expected", 682.5},
    };
    for (const auto& [key, value] : figures) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(j.contains(key));
        EXPECT_NEAR(j[key].get<double>(), value, 5e-5 * std::max(1.0, value));
    }
    EXPECT_EQ(j["deepest_point_verdict"], "agrees");
    EXPECT_EQ(j["vertex_clearly_off_bottom_edge"], true);
    EXPECT_EQ(j["feed"], "n");
    EXPECT_EQ(j["feed_n"], 12.0);
    EXPECT_LT(j["gain_dbi"].get<double>(), j["best_gain_dbi"].get<double>());
    EXPECT_NEAR(j["wavelength"].get<double>(), 29.9792458, 1e-9);
}

TEST(OffsetDishCli, UnitsAndSeparator) {
    const CliRun run =
        RunCli({"--decimal-separator", ",", "offset-dish", "--width", "80", "--height", "100",
                "--depth", "8", "--unit", "cm", "--freq", "2450,5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Focal length                          40,00 cm\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Frequency (MHz)                       2450,5\n"), std::string::npos);
    const Json inches = Json::parse(RunCli({"offset-dish", "--width", "31.5", "--height", "39.37",
                                            "--depth", "3.5", "--unit", "in", "--format", "json"})
                                        .out);
    EXPECT_EQ(inches["unit"], "in");
    EXPECT_EQ(inches["width"], 31.5); // as typed, never rounded
}

TEST(OffsetDishCli, RefusalsAndUsage) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // exact for refusals, the start for usage errors
    };
    const Case cases[] = {
        {{"offset-dish", "--width", "abc", "--height", "1500", "--depth", "90"},
         1,
         "Please enter a number for --width: abc\n"},
        {{"offset-dish", "--width", "1600", "--height", "1500", "--depth", "90"},
         1,
         "The width (small axis) cannot be larger than the height (large axis), 1500 mm: the "
         "large axis is the one across the widest part of the rim.\n"},
        {With(kExample, {"--freq", "0"}), 1, "The frequency must be from 1 to 1000000 MHz.\n"},
        {{"offset-dish", "--width", "1200", "--height", "1500", "--depth", "1e20"},
         1,
         "The depth must be at most 100000 mm.\n"},
        {{"offset-dish", "--width", "1200", "--height", "1500", "--depth", "1e250"},
         1,
         "The depth must be at most 100000 mm.\n"},
        {{"offset-dish", "--width", "1200", "--height", "99999999", "--depth", "90"},
         1,
         "The height (large axis) must be at most 100000 mm.\n"},
        {{"offset-dish", "--width", "1.2", "--height", "100.01", "--depth", "0.09", "--unit", "m"},
         1,
         "The height (large axis) must be at most 100 m.\n"},
        {With(kExample, {"--freq", "10000", "--edge-taper", "-10", "--at-angle", "95"}), 1,
         "The angle of the feed's taper must be more than 0 and less than 90 degrees.\n"},
        {{"offset-dish", "--width", "1200", "--height", "1500"},
         2,
         "quorvane-cli: --depth is required"},
        {With(kExample, {"--unit", "ft"}), 2, "quorvane-cli: --unit takes mm, cm, m or in"},
        {With(kExample, {"--feed-n", "2"}), 2, "quorvane-cli: the feed options need --freq"},
        {With(kExample, {"--freq", "10000", "--feed-n", "2", "--edge-taper", "-10"}), 2,
         "quorvane-cli: give either --feed-n or --edge-taper with --at-angle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        if (c.status == 2)
            EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
        else
            EXPECT_EQ(run.err, c.err);
    }
}

// The offset-feed calculator keeps its text and file; the note goes to
// standard error, and only where the rim puts the vertex off the edge.
TEST(OffsetDishCli, OffsetFeedNoteOnStandardError) {
    const std::vector<std::string> example = {
        "offset",  "--freq", "2750",      "--large", "1500",    "--small", "1200",
        "--depth", "90",     "--deepest", "682.5",   "--units", "mm"};
    const CliRun run = RunCli(example);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, 33), "The Focal Length is 1414.88 mm.\r\n");
    EXPECT_EQ(run.err,
              "Note: this dish has a clearance of 600.0 mm between the paraboloid's axis and its "
              "bottom edge, which this calculation does not model (it puts the vertex on the "
              "bottom edge). Taken as a section of a paraboloid, the dish has a focal length of "
              "800.0 mm.\n"
              "quorvane-cli offset-dish --width 1200 --height 1500 --depth 90 --deepest 682.5 "
              "--unit mm --freq 2750 works out its geometry.\n");
    // The command it names runs and finds the dish's focal length.
    const CliRun named = RunCli({"offset-dish", "--width", "1200", "--height", "1500", "--depth",
                                 "90", "--deepest", "682.5", "--unit", "mm", "--freq", "2750"});
    EXPECT_EQ(named.status, 0);
    EXPECT_NE(named.out.find(" 800.0 mm\n"), std::string::npos);

    // The result file holds the result text exactly as standard output does.
    const std::string file = std::filesystem::temp_directory_path() /
                             ("offset-note-" + std::to_string(getpid()) + ".txt");
    auto toFile = example;
    toFile.insert(toFile.end(), {"-o", file});
    const CliRun saved = RunCli(toFile);
    EXPECT_EQ(saved.err, run.err);
    const std::string bytes = ReadBytes(file);
    std::filesystem::remove(file);
    const std::string text = run.out.substr(0, run.out.size() - 1);
    EXPECT_EQ(bytes.substr(bytes.size() - text.size() - 2), text + "\r\n");

    // Zero clearance: nothing to note. With a comma: the note's numbers too.
    EXPECT_EQ(RunCli({"offset", "--freq", "2750", "--large", "1500", "--small", "1200", "--depth",
                      "180", "--deepest", "615", "--units", "mm"})
                  .err,
              "");
    const CliRun comma =
        RunCli({"--decimal-separator", ",", "offset", "--freq", "2750", "--large", "1500",
                "--small", "1200", "--depth", "90", "--deepest", "682,5", "--units", "mm"});
    EXPECT_NE(comma.err.find("600,0 mm"), std::string::npos) << comma.err;
    EXPECT_NE(comma.err.find("quorvane-cli --decimal-separator , offset-dish --width 1200"),
              std::string::npos)
        << comma.err;
}
