// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli solar --trace, run as a user runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli_runner.h"

using namespace quorvane::test;
using Json = nlohmann::json;

namespace {

const std::vector<std::string> kCooker = {"solar", "--trace", "--diameter", "1000",
                                          "--fd",  "0.4",     "--rays",     "20000"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

Json JsonOf(const std::vector<std::string>& args) {
    auto run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonReadsJson(run.out));
    return run.status == 0 ? Json::parse(run.out) : Json::object();
}

} // namespace

// The stated keys, and figures that hold together: the power is the mean
// concentration over the receiver's disc, the curve climbs from 0.
TEST(SolarTraceCli, JsonHoldsTheFigures) {
    const Json j =
        JsonOf(With(kCooker, {"--build", "chord-petals", "--count", "12", "--receiver-diameter",
                              "150", "--receiver-height", "100", "--format", "json"}));
    for (const char* key :
         {"rays", "intercept", "diameter_50", "diameter_90", "diameter_95", "peak_concentration",
          "mean_concentration", "power_w", "intercept_curve"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(j.contains(key));
    }
    EXPECT_EQ(j["rays"], 20000);
    EXPECT_EQ(j["build"], "chord-petals");
    const double area = 3.141592653589793 * 0.075 * 0.075;
    EXPECT_NEAR(j["power_w"].get<double>(), j["mean_concentration"].get<double>() * 700 * area,
                1e-9);
    const Json& curve = j["intercept_curve"];
    ASSERT_GT(curve.size(), 2u);
    double last = -1;
    for (const Json& point : curve) {
        ASSERT_EQ(point.size(), 2u);
        EXPECT_GE(point[1].get<double>(), last);
        last = point[1].get<double>();
    }
    EXPECT_LT(j["diameter_50"].get<double>(), j["diameter_90"].get<double>());
    EXPECT_LE(j["diameter_90"].get<double>(), j["diameter_95"].get<double>());
}

// The same seed prints the same figures; another seed other rays.
TEST(SolarTraceCli, SeedRepeatsTheTrace) {
    const auto first = RunCli(With(kCooker, {"--slope-error", "3", "--seed", "5"}));
    const auto again = RunCli(With(kCooker, {"--slope-error", "3", "--seed", "5"}));
    const auto other = RunCli(With(kCooker, {"--slope-error", "3", "--seed", "6"}));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
}

// Sizes in any unit: the same dish in metres gives the same trace, its
// lengths in metres.
TEST(SolarTraceCli, LengthsInTheChosenUnit) {
    const Json mm = JsonOf(With(kCooker, {"--receiver-diameter", "20", "--format", "json"}));
    const Json m = JsonOf({"solar", "--trace", "--unit", "m", "--diameter", "1", "--fd", "0.4",
                           "--rays", "20000", "--receiver-diameter", "0.02", "--format", "json"});
    EXPECT_EQ(m["unit"], "m");
    EXPECT_EQ(m["intercept"], mm["intercept"]);
    EXPECT_NEAR(m["diameter_90"].get<double>() * 1000, mm["diameter_90"].get<double>(), 1e-6);
}

TEST(SolarTraceCli, RefusalsAndUsageErrors) {
    struct Case {
        std::vector<std::string> more;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"--slope-error", "-1"}, 1, "The slope error must be from 0 mrad to 100 mrad.\n"},
        {{"--ribs", "16.5"}, 1, "The rib count must be a whole number.\n"},
        {{"--receiver-diameter", "abc"}, 1, "Please enter a number for the receiver diameter.\n"},
        {{"--build", "chord-petals", "--count", "2"},
         1,
         "The petal count must be from 3 to 360.\n"},
        {{"--sun", "csr", "--csr", "0.5"}, 1, "The circumsolar ratio must be from 0.001 to 0.4.\n"},
        {{"--build", "planks"}, 2, ""},
        {{"--sun", "moon"}, 2, ""},
        {{"--csr", "0.2"}, 2, ""}, // the bare disc has no aureole to shape
    };
    for (const Case& c : cases) {
        const auto args = With(kCooker, c.more);
        SCOPED_TRACE(Joined(args));
        const auto run = RunCli(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.empty());
        if (!c.err.empty()) {
            EXPECT_EQ(run.err, c.err);
        }
    }
}

// --flux-map writes a PNG that ImageMagick reads, beside the report.
TEST(SolarTraceCli, FluxMapPicture) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("quorvane_flux_" + std::to_string(getpid()) + ".png");
    const auto run = RunCli(With(kCooker, {"--flux-map", path.string()}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Intercept"), std::string::npos);
    std::ifstream f(path, std::ios::binary);
    std::string head(8, '\0');
    f.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
    if (std::filesystem::exists("/usr/bin/identify")) {
        const std::string command = "/usr/bin/identify -format '%m' '" + path.string() + "'";
        FILE* pipe = popen(command.c_str(), "r");
        char buf[16] = {};
        ASSERT_NE(pipe, nullptr);
        const std::size_t got = fread(buf, 1, sizeof buf - 1, pipe);
        pclose(pipe);
        EXPECT_EQ(std::string(buf, got), "PNG");
    }
    std::filesystem::remove(path);
}
