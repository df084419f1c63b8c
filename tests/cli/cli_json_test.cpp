// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-cli --format json: read by an independent JSON reader, the inputs
// as the window understands them, and every figure agreeing with the text
// output's rounded value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>

#include "cli_runner.h"
#include "test_support.h"

using namespace quorvane::test;
using Json = nlohmann::json;

namespace {

std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// `value` rounds to the text's `shown` (written with as many decimals as it
// shows, any decimal separator).
::testing::AssertionResult RoundsTo(double value, std::string shown) {
    for (char& c : shown)
        if (c == ',')
            c = '.';
    const size_t dot = shown.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(shown.size() - dot - 1);
    const double text = std::stod(shown);
    if (std::abs(value - text) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " does not round to " << shown;
}

// The numbers of a text, in order.
std::vector<std::string> NumbersIn(const std::string& text) {
    static const std::regex number("-?[0-9]+([.,][0-9]+)?");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
        found.push_back(it->str());
    return found;
}

Json JsonOf(const std::vector<std::string>& args) {
    auto run = RunCli(With(args, {"--format", "json"}));
    EXPECT_EQ(run.status, 0) << run.err;
    // offset adds on standard error the note of a dish it does not model.
    EXPECT_TRUE(run.err.empty() || (args[0] == "offset" && run.err.rfind("Note: ", 0) == 0))
        << run.err;
    EXPECT_TRUE(PythonReadsJson(run.out));
    return Json::parse(run.out);
}

} // namespace

TEST(CliJson, EveryJsonOutputIsOneObjectPythonReads) {
    const std::vector<std::string> commands[] = {
        {"report", "--diameter", "100", "--depth", "10"},
        {"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--units", "mm"},
        {"offset", "--freq", "2750", "--large", "333", "--small", "222", "--depth", "11",
         "--deepest", "123", "--units", "mm"},
        {"petals", "--diameter", "1000", "--fd", "0.4", "--count", "12"},
        {"ribs", "--diameter", "1000", "--fd", "0.4"},
        {"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442"},
        {"horn", "--freq", "2442", "--can-diameter", "90"},
        {"solar", "--diameter", "1000", "--fd", "0.4", "--facet", "50"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(Joined(args));
        auto run = RunCli(With(args, {"--format", "json"}));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(PythonReadsJson(run.out));
        EXPECT_TRUE(Json::parse(run.out).is_object());
        ASSERT_FALSE(run.out.empty());
        EXPECT_EQ(run.out.back(), '\n');
        // With a comma as decimal separator the same inputs give the same JSON.
        std::vector<std::string> commaArgs = {"--decimal-separator", ","};
        for (std::string a : args) {
            std::replace(a.begin(), a.end(), '.', ',');
            commaArgs.push_back(a);
        }
        EXPECT_EQ(RunCli(With(commaArgs, {"--format", "json"})).out, run.out);
    }
}

TEST(CliJson, ReportHoldsTheInputsAsUnderstoodAndTheReportsFigures) {
    struct Case {
        std::vector<std::string> args;
        const char* mode;
        double diameter;
        double fOverD; // the typed ratio in f/D mode; NAN: the report's figure
        int segments;
    };
    const Case cases[] = {
        // Diameter and depth are rounded to whole numbers, the segment count
        // to an even number (15 / 2 = 7.5 rounds to 8).
        {{"report", "--diameter", "100.4", "--depth", "9.6", "--segments", "15"},
         "depth",
         100,
         NAN,
         16},
        {{"report", "--diameter", "120", "--fd", "0.45", "--segments", "40"},
         "f_over_d",
         120,
         0.45,
         40},
        {{"--decimal-separator", ",", "report", "--diameter", "120", "--fd", "0,45"},
         "f_over_d",
         120,
         0.45,
         16},
        {{"report", "--diameter", "48", "--depth", "6", "--segments", "2000"},
         "depth",
         48,
         NAN,
         2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const Json j = JsonOf(c.args);
        const std::string text = RunCli(c.args).out;
        EXPECT_EQ(j["input_mode"], c.mode);
        EXPECT_EQ(j["diameter"], c.diameter);
        EXPECT_EQ(j["segments"], c.segments);
        if (!std::isnan(c.fOverD)) {
            EXPECT_EQ(j["f_over_d"], c.fOverD);
        }
        if (std::string(c.mode) == "depth") {
            EXPECT_EQ(j["depth"].get<double>(), std::round(j["depth"].get<double>()));
        }

        const auto lines = SplitLines(text);
        const std::pair<const char*, const char*> head[] = {
            {"Linear Diam. ", "linear_length"}, {"Diameter     ", "diameter"},
            {"Depth        ", "depth"},         {"Focal Length ", "focal_length"},
            {"Volume       ", "volume"},        {"FLength/Diam ", "f_over_d"},
            {"Area         ", "area"},
        };
        ASSERT_GT(lines.size(), std::size(head));
        for (size_t i = 0; i < std::size(head); ++i) {
            SCOPED_TRACE(head[i].second);
            const std::string prefix = std::string(head[i].first) + "\t";
            ASSERT_EQ(lines[i].substr(0, prefix.size()), prefix);
            EXPECT_TRUE(RoundsTo(j[head[i].second].get<double>(), lines[i].substr(prefix.size())));
        }

        // After an empty line, the point table row by row; x values are
        // single precision.
        const size_t first = std::size(head) + 1;
        EXPECT_EQ(lines[first - 1], "");
        const Json& points = j["points"];
        ASSERT_EQ(points.size(), lines.size() - first);
        for (size_t row = 0; row < points.size(); ++row) {
            const auto shown = NumbersIn(lines[first + row]);
            ASSERT_EQ(shown.size(), 2u) << lines[first + row];
            const double x = points[row][0].get<double>();
            EXPECT_EQ(x, static_cast<double>(static_cast<float>(x))) << "row " << row;
            EXPECT_TRUE(RoundsTo(x, shown[0])) << "row " << row;
            EXPECT_TRUE(RoundsTo(points[row][1].get<double>(), shown[1])) << "row " << row;
        }
    }
}

TEST(CliJson, FeedFiguresAgreeWithTheResultText) {
    // `shown` names the JSON key of each number of the result text in turn
    // ("" for the fixed numbers of the wording, such as "3 dB").
    const std::vector<std::string> centred = {"f_over_d",
                                              "focal_length",
                                              "illumination_angle",
                                              "space_attenuation_db",
                                              "desired_taper_db",
                                              "",
                                              "horn_diameter_wavelengths",
                                              "",
                                              "beamwidth",
                                              "",
                                              "gain_dbi"};
    const std::vector<std::string> offset = {"focal_length",
                                             "full_diameter",
                                             "f_over_d",
                                             "focus_to_bottom_edge",
                                             "focus_to_top_edge",
                                             "tilt_above_horizontal",
                                             "illumination_angle_large_axis",
                                             "illumination_angle_small_axis",
                                             "",
                                             "beamwidth",
                                             "equivalent_f_over_d",
                                             "",
                                             "gain_50_dbi",
                                             "",
                                             "gain_60_dbi"};
    struct Case {
        std::vector<std::string> args;
        const std::vector<std::string>& shown;
        Json inputs; // the inputs as understood
    };
    const Case cases[] = {
        {{"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--units", "mm"},
         centred,
         {{"unit", "mm"},
          {"input_mode", "depth"},
          {"frequency_mhz", 2450},
          {"diameter", 600},
          {"depth", 55}}},
        // The f/D mode: the depth is computed (about 55).
        {{"centred", "--freq", "2450", "--diameter", "600", "--fd", "0.681818", "--units", "mm"},
         centred,
         {{"input_mode", "f_over_d"}, {"diameter", 600}, {"f_over_d", 0.681818}}},
        // Inches: lengths stay in inches, the text's focal length too.
        {{"centred", "--freq", "10368", "--diameter", "24", "--depth", "2.5", "--units", "in"},
         centred,
         {{"unit", "in"}, {"diameter", 24}, {"depth", 2.5}}},
        {{"offset", "--freq", "2750", "--large", "333", "--small", "222", "--depth", "11",
          "--deepest", "123", "--units", "mm"},
         offset,
         {{"unit", "mm"},
          {"frequency_mhz", 2750},
          {"large_axis", 333},
          {"small_axis", 222},
          {"depth", 11},
          {"deepest_position", 123},
          {"vertex_at_bottom_edge", true},
          {"search_iterations", 45},
          {"search_stop", "within_tolerance"}}},
        {{"offset", "--freq", "10368", "--large", "13.11", "--small", "8.74", "--depth", "0.43",
          "--deepest", "4.84", "--units", "in"},
         offset,
         {{"unit", "in"}, {"large_axis", 13.11}, {"deepest_position", 4.84}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const Json j = JsonOf(c.args);
        for (const auto& [key, value] : c.inputs.items())
            EXPECT_EQ(j[key], value) << key;
        const auto numbers = NumbersIn(RunCli(c.args).out);
        ASSERT_EQ(numbers.size(), c.shown.size());
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (c.shown[i].empty())
                continue;
            SCOPED_TRACE(c.shown[i]);
            ASSERT_TRUE(j.contains(c.shown[i]));
            EXPECT_TRUE(RoundsTo(j[c.shown[i]].get<double>(), numbers[i]));
        }
    }
    // The depth the f/D mode computes.
    const Json byRatio = JsonOf(cases[1].args);
    EXPECT_NEAR(byRatio["depth"].get<double>(), 55.00001, 1e-5);
}

TEST(CliJson, TextStaysTheDefaultAndOWritesTheJsonToTheFile) {
    const std::vector<std::string> commands[] = {
        {"report", "--diameter", "100", "--depth", "10"},
        {"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--units", "mm"},
        {"offset", "--freq", "2750", "--large", "333", "--small", "222", "--depth", "11",
         "--deepest", "123", "--units", "mm"},
    };
    ScratchFolder folder;
    for (const auto& args : commands) {
        SCOPED_TRACE(Joined(args));
        EXPECT_EQ(RunCli(With(args, {"--format", "text"})).out, RunCli(args).out);
        const std::string json = RunCli(With(args, {"--format", "json"})).out;
        const std::string path = folder / "out.json";
        auto toFile = RunCli(With(args, {"--format", "json", "-o", path}));
        EXPECT_EQ(toFile.status, 0);
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(ReadBytes(path), json);
    }
}

TEST(CliJson, RefusalsAndUsageErrorsWriteNoJson) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStartsWith;
    };
    const Case cases[] = {
        {{"report", "--diameter", "100", "--depth", "10", "--format", "xml"},
         2,
         "quorvane-cli: --format takes text or json"},
        {{"offset", "--freq", "2450", "--large", "1", "--small", "1", "--depth", "1", "--deepest",
          "1", "--units", "mm", "--format", "yaml"},
         2,
         "quorvane-cli: --format takes text or json"},
        {{"report", "--diameter", "abc", "--depth", "10", "--format", "json"},
         1,
         "Please entered a number for the Diameter\n"},
        {{"centred", "--freq", "2450", "--diameter", "600", "--fd", "0.15", "--units", "mm",
          "--format", "json"},
         1,
         "There was an Error\n"},
        {{"offset", "--freq", "2450", "--large", "200", "--small", "300", "--depth", "10",
          "--deepest", "100", "--units", "mm", "--format", "json"},
         1,
         "You entered a smaller value for the Large Axis than for the Small Axis\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        auto run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.errStartsWith.size()), c.errStartsWith) << run.err;
    }
}
