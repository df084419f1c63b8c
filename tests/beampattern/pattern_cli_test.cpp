// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli pattern, run as a user runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_runner.h"

using namespace quorvane::test;
using Json = nlohmann::json;

namespace {

const std::vector<std::string> kDish = {"pattern", "--diameter", "600",      "--fd", "0.4",
                                        "--freq",  "10368",      "--feed-n", "2"};

std::vector<std::string> With(std::vector<std::string> more) {
    std::vector<std::string> args = kDish;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(PatternCli, JsonHoldsThePatternAndItsFigures) {
    const auto run = RunCli(With({"--blockage", "120", "--format", "json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json j = Json::parse(run.out);
    for (const char* key : {"angles", "relative_db", "beamwidth_3db", "beamwidth_10db",
                            "first_null", "first_sidelobe_db", "directivity_dbi"})
        EXPECT_TRUE(j.contains(key)) << key;
    ASSERT_EQ(j["angles"].size(), j["relative_db"].size());
    EXPECT_EQ(j["relative_db"][0].get<double>(), 0);
    EXPECT_NEAR(j["blockage_loss_db"].get<double>(), -0.591, 0.001);
    EXPECT_NEAR(j["blockage_uniform_loss_db"].get<double>(), -0.355, 0.001);
    // No wire diameter, no largest opening; with one, the opening that
    // leaks the chosen loss.
    EXPECT_TRUE(j["largest_mesh_opening"].is_null());
    const auto mesh = RunCli(With({"--mesh-wire", "1", "--mesh-loss", "0.5", "--format", "json"}));
    ASSERT_EQ(mesh.status, 0) << mesh.err;
    EXPECT_GT(Json::parse(mesh.out)["largest_mesh_opening"].get<double>(), 1.0);

    // The budget's gain for the same dish.
    const auto budget = RunCli({"performance", "--diameter", "600", "--fd", "0.4", "--freq",
                                "10368", "--feed-n", "2", "--blockage", "120", "--format", "json"});
    ASSERT_EQ(budget.status, 0) << budget.err;
    EXPECT_NEAR(j["directivity_dbi"].get<double>(),
                Json::parse(budget.out)["gain_dbi"].get<double>(), 0.05);
}

// The narrowest feed on one dish: the budget, the pattern and the offset
// dish (on the centred dish its rim cone equals) give one gain, the one of
// the closed form 1/(2M) + 1/(4M^2) - 1/(8M^4) for the aperture integral
// (M = n/2 + 1; see the budget's tests).
TEST(PatternCli, ThreeCommandsAgreeOnANarrowFeedsGain) {
    const auto offset =
        RunCli({"offset-dish", "--width", "1200", "--height", "1500", "--depth", "90", "--freq",
                "10000", "--feed-n", "1000000", "--format", "json"});
    ASSERT_EQ(offset.status, 0) << offset.err;
    const Json dish = Json::parse(offset.out);
    const double fd = dish["equivalent_f_over_d"].get<double>();
    char fdText[40];
    std::snprintf(fdText, sizeof fdText, "%.17g", fd);
    const std::vector<std::string> same = {"--diameter", "1200",  "--fd",     fdText,
                                           "--freq",     "10000", "--feed-n", "1000000",
                                           "--format",   "json"};
    auto command = [&](const char* name) {
        std::vector<std::string> args = {name};
        args.insert(args.end(), same.begin(), same.end());
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::parse(run.out);
    };
    const Json budget = command("performance");
    const Json pattern = command("pattern");

    const double m = 0.5 * 1e6 + 1;
    const double integral = 1 / (2 * m) + 1 / (4 * m * m) - 1 / (8 * m * m * m * m);
    const double efficiency = 16 * fd * fd * 2 * (1e6 + 1) * integral * integral;
    const double lambda = 299792458.0 / 10000e6 * 1000;
    const double expected = 10 * std::log10(efficiency * std::pow(M_PI * 1200 / lambda, 2));
    EXPECT_NEAR(dish["gain_dbi"].get<double>(), expected, 1e-6);
    EXPECT_NEAR(budget["gain_dbi"].get<double>(), expected, 1e-6);
    EXPECT_NEAR(pattern["directivity_dbi"].get<double>(), expected, 1e-3);
    EXPECT_NEAR(pattern["gain_dbi"].get<double>(), expected, 1e-3);
    EXPECT_TRUE(budget["warnings"].empty());
}

TEST(PatternCli, CsvOfAngleAndDecibels) {
    const auto run =
        RunCli(With({"--to-angle", "5", "--step", "0.25", "--format", "csv"}), "de_DE.UTF-8");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream in(run.out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "angle_deg,relative_db");
    int rows = 0;
    double last = -1;
    while (std::getline(in, line)) {
        ++rows;
        const auto comma = line.find(',');
        ASSERT_NE(comma, std::string::npos);
        ASSERT_EQ(line.find(',', comma + 1), std::string::npos); // '.' decimals
        last = std::stod(line.substr(0, comma));
    }
    EXPECT_EQ(rows, 21);
    EXPECT_EQ(last, 5);
}

// The same dish in millimetres and in metres gives the same lengths: the
// metre figures carry three more decimals, never fewer digits.
TEST(PatternCli, LengthsKeepTheirDigitsInEveryUnit) {
    const auto Lines = [](const std::vector<std::string>& args) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        std::map<std::string, std::string> lines;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("Largest", 0) == 0)
                lines[line.substr(0, 30)] = line.substr(30);
        return lines;
    };
    const auto mm = Lines({"pattern", "--diameter", "600", "--fd", "0.4", "--freq", "10368",
                           "--feed-n", "2", "--mesh-opening", "5", "--mesh-wire", "1"});
    const auto m =
        Lines({"pattern", "--diameter", "0.6", "--fd", "0.4", "--freq", "10368", "--feed-n", "2",
               "--mesh-opening", "0.005", "--mesh-wire", "0.001", "--unit", "m"});
    ASSERT_EQ(mm.size(), 2u);
    ASSERT_EQ(m.size(), 2u);
    for (const auto& [label, value] : mm) {
        SCOPED_TRACE(label);
        ASSERT_EQ(value.substr(value.find(' ')), " mm (for the loss allowed)");
        const std::string metres = m.at(label);
        ASSERT_EQ(metres.substr(metres.find(' ')), " m (for the loss allowed)");
        // 5.686 mm is 0.005686 m: the same digits.
        const std::string digits = value.substr(0, value.find(' '));
        const std::string inMetres = metres.substr(0, metres.find(' '));
        EXPECT_EQ(inMetres.size(), digits.size() + 3) << inMetres;
        EXPECT_NEAR(std::stod(inMetres) * 1000, std::stod(digits), 1e-9);
    }
}

// A beamwidth the pattern never reaches says so without a unit after it.
TEST(PatternCli, NoUnitAfterNone) {
    const auto run =
        RunCli({"pattern", "--diameter", "60", "--fd", "0.4", "--freq", "1000", "--feed-n", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("-10 dB beamwidth              none before 90 deg\n"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("deg deg"), std::string::npos) << run.out;
}

TEST(PatternCli, RefusalsAndUsage) {
    struct Case {
        std::vector<std::string> more;
        int status;
        std::string err;
    } cases[] = {
        {{"--step", "0"}, 0, ""},
        {{"--to-angle", "200"}, 1, "The pattern's last angle must be from 0 to 180 degrees.\n"},
        {{"--struts", "two"}, 1, "The number of struts must be a number.\n"},
        {{"--struts", "1e20"}, 1, "The number of struts must be a whole number from 0 to 64.\n"},
        {{"--struts", "2.5"}, 1, "The number of struts must be a whole number from 0 to 64.\n"},
        {{"--mesh-opening", "5"}, 1, "A mesh needs a wire diameter above 0.\n"},
        {{"--mesh-opening", "5", "--mesh-wire", "1000"},
         1,
         "The mesh's wire diameter must be above 0 and less than the diameter.\n"},
        {{"--mesh-opening", "5", "--mesh-wire", "1e308"},
         1,
         "The mesh's wire diameter must be above 0 and less than the diameter.\n"},
        {{"--mesh-opening", "5", "--mesh-wire", "599.9"}, 0, ""},
        {{"--format", "pdf"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto args = With(c.more);
        SCOPED_TRACE(Joined(args));
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, c.status);
        if (c.status == 1) {
            EXPECT_EQ(run.err, c.err);
        }
    }
    const auto text = RunCli(kDish);
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.out.rfind("Half-power beamwidth          ", 0), 0u);
}

} // namespace
