// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli performance, horn and solar, run as a user runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "cli_runner.h"

using namespace quorvane::test;
using Json = nlohmann::json;

namespace {

// The command's JSON output, also read by Python's json.tool.
Json JsonOf(const std::vector<std::string>& args) {
    auto run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonReadsJson(run.out));
    return Json::parse(run.out);
}

bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

const std::vector<std::string> kBalanis = {"performance", "--diameter", "1000",     "--fd", "0.5",
                                           "--freq",      "2442",       "--feed-n", "2"};

} // namespace

TEST(PerformanceCli, TextReportLines) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {kBalanis,
         {"Rim half-angle              53.13 deg",
          "Feed                        cos^n feed, n = 2.00",
          "Spillover efficiency          78.40 %    -1.06 dB",
          "Taper efficiency              95.75 %    -0.19 dB",
          "Aperture efficiency           75.07 %    -1.25 dB",
          "Half-power beamwidth        7.74 deg (beam pattern)",
          "  rule of thumb             8.59 deg (70 lambda / D)"}},
        {{"performance", "--diameter", "1000", "--depth", "156", "--freq", "2442", "--rms", "3.97"},
         {"f/D                         0.4006", "Space attenuation           -2.86 dB",
          "Surface loss (Ruze)           84.78 %    -0.72 dB   RMS 3.970 mm",
          "The feed this dish wants    n = 2.12"}},
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--edge-taper",
          "-10", "--at-angle", "64.01"},
         {"Feed taper at the rim       -10.00 dB"}},
        {{"--decimal-separator", ",", "performance", "--diameter", "1000", "--fd", "0,5", "--freq",
          "2442", "--feed-n", "2"},
         {"Rim half-angle              53,13 deg"}},
        // A loss too wide for its column stays apart from the percentage.
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--rms", "1000"},
         {"Surface loss (Ruze)            0.00 % -45504.46 dB   RMS 1000.000 mm",
          "Total efficiency               0.00 % -45505.28 dB"}},
        {{"horn", "--freq", "2442", "--can-diameter", "90"},
         {"Usable can diameters        72.0 to 93.9 mm", "TE11 cut-off                1952 MHz",
          "Guide wavelength            204.3 mm", "Probe from the closed end   51.1 mm",
          "Can length at least         153.3 mm"}},
        {{"horn", "--freq", "2442"},
         {"Can diameter                82.96 mm (the middle of the usable range)"}},
        {{"solar", "--diameter", "1000", "--fd", "0.4", "--facet", "50"},
         {"Rim angle                   64.01 deg", "Focus to rim                556.25",
          "Sun's image at the vertex   3.72", "Sun's image from the rim    11.81",
          "Spot with facets            61.81 (facets 50 wide)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        auto run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        for (const auto& line : c.lines)
            EXPECT_TRUE(HasLine(run.out, line)) << line << "\n--- in ---\n" << run.out;
    }
}

TEST(PerformanceCli, PerformanceJson) {
    std::vector<std::string> args = kBalanis;
    args.insert(args.end(), {"--format", "json"});
    const Json j = JsonOf(args);
    for (const char* key :
         {"rim_half_angle", "space_attenuation_db", "feed_taper_db", "edge_taper_db",
          "spillover_efficiency", "taper_efficiency", "aperture_efficiency", "ruze_loss_db",
          "blockage_loss_db", "defocus_loss_db", "total_efficiency", "gain_dbi", "beamwidth",
          "best_n", "best_aperture_efficiency"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(j.contains(key));
        EXPECT_TRUE(j[key].is_number());
    }
    EXPECT_NEAR(j["rim_half_angle"].get<double>(), 53.1301023542, 1e-9);
    EXPECT_NEAR(j["aperture_efficiency"].get<double>(), 0.75067688260199, 1e-11);
    EXPECT_NEAR(j["spillover_efficiency"].get<double>(), 0.784, 1e-12);
    EXPECT_LT(j["edge_taper_db"].get<double>(), 0);

    // Losses in dB are negative numbers; the same dish in metres has the same gain.
    const Json lossy =
        JsonOf({"performance", "--diameter", "1", "--fd", "0.4", "--freq", "2442", "--unit", "m",
                "--rms", "0.00397", "--blockage", "0.1", "--defocus", "0.01", "--format", "json"});
    const Json mm =
        JsonOf({"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--rms",
                "3.97", "--blockage", "100", "--defocus", "10", "--format", "json"});
    EXPECT_EQ(lossy["unit"], "m");
    EXPECT_NEAR(lossy["wavelength"].get<double>() * 1000, mm["wavelength"].get<double>(), 1e-9);
    for (const char* key : {"ruze_loss_db", "blockage_loss_db", "defocus_loss_db", "gain_dbi"}) {
        SCOPED_TRACE(key);
        EXPECT_NEAR(lossy[key].get<double>(), mm[key].get<double>(), 1e-9);
    }
    EXPECT_NEAR(mm["ruze_loss_db"].get<double>(), -0.7172, 5e-5);
    // The even-aperture figure for comparison; the loss weighted by the feed's
    // field, strongest at the centre, is the larger.
    EXPECT_NEAR(mm["blockage_uniform_loss_db"].get<double>(), 20 * std::log10(0.99), 1e-12);
    EXPECT_LT(mm["blockage_loss_db"].get<double>(), mm["blockage_uniform_loss_db"].get<double>());
    EXPECT_LT(mm["defocus_loss_db"].get<double>(), 0);
    EXPECT_NEAR(mm["best_n"].get<double>(), 2.106, 5e-4);
    EXPECT_NEAR(lossy["effective_area"].get<double>() * 1e6, mm["effective_area"].get<double>(),
                1e-3);
}

TEST(PerformanceCli, HornAndSolarJson) {
    const Json horn = JsonOf(
        {"horn", "--freq", "2442", "--can-diameter", "10", "--unit", "cm", "--format", "json"});
    // 1.8412 and 2.4048 wavelengths over pi: the Bessel zeros of TE11 and TM01.
    EXPECT_NEAR(horn["min_diameter"].get<double>(), 7.1949, 5e-5);
    EXPECT_NEAR(horn["max_diameter"].get<double>(), 9.3974, 5e-5);
    EXPECT_NEAR(horn["tm01_cutoff_mhz"].get<double>(), 2294.85, 0.005);
    for (const char* key : {"te11_cutoff_mhz", "guide_wavelength", "probe_distance", "min_length"})
        EXPECT_TRUE(horn[key].is_number()) << key;
    ASSERT_TRUE(horn["warnings"].is_array());
    ASSERT_EQ(horn["warnings"].size(), 1u);
    EXPECT_NE(horn["warnings"][0].get<std::string>().find("TM01"), std::string::npos);
    EXPECT_TRUE(JsonOf({"horn", "--freq", "2442", "--format", "json"})["warnings"].empty());

    const Json solar = JsonOf({"solar", "--diameter", "1000", "--fd", "0.4", "--format", "json"});
    EXPECT_NEAR(solar["rim_angle"].get<double>(), 64.0108, 5e-5);
    EXPECT_NEAR(solar["rim_distance"].get<double>(), 556.25, 1e-9);
    EXPECT_NEAR(solar["image_vertex"].get<double>(), 3.72, 1e-12);
    EXPECT_NEAR(solar["image_rim"].get<double>(), 11.8053, 5e-5);
    EXPECT_NEAR(solar["max_concentration_45"].get<double>(), 11562.1, 0.05);
    EXPECT_LT(solar["max_concentration"].get<double>(),
              solar["max_concentration_45"].get<double>());
    EXPECT_EQ(solar["spot_with_facets"], solar["image_rim"]);
}

TEST(PerformanceCli, ExitStatusesAndMessages) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errStartsWith;
    };
    const Case cases[] = {
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "fast"},
         1,
         "Please enter a number for the frequency (MHz).\n"},
        {{"performance", "--diameter", "abc", "--fd", "0.4", "--freq", "2442"},
         1,
         "Please enter a number for the diameter.\n"},
        {{"performance", "--diameter", "1e6", "--fd", "0.4", "--freq", "2442"},
         1,
         "The diameter must be from 1 to 100000 mm.\n"},
        {{"performance", "--diameter", "1e308", "--fd", "0.4", "--unit", "m", "--freq", "2442"},
         1,
         "The diameter must be from 0.001 to 100 m.\n"},
        {{"performance", "--diameter", "1000", "--fd", "0", "--freq", "2442"},
         1,
         "The f/D must be from 0.01 to 100.\n"},
        {{"solar", "--diameter", "1000", "--depth", "0"},
         1,
         "The depth of a dish 1000 mm across must be from 0.625 to 6250 mm.\n"},
        {{"horn", "--freq", "2442", "--can-diameter", "1e308"},
         1,
         "The can's diameter must be at most 10 wavelengths (1227.6 mm) at 2442 MHz.\n"},
        {{"performance", "--diameter", "1000", "--fd", "0.2", "--freq", "2442"},
         1,
         "The f/D must be greater than 0.25"},
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--blockage",
          "2000"},
         1,
         "The blockage diameter must be from 0 to less than the dish's diameter (1000 mm).\n"},
        {{"horn", "--freq", "2442", "--can-diameter", "60"}, 1, "A can of 60 mm does not carry"},
        {{"solar", "--diameter", "1000", "--fd", "0.4", "--facet", "wide"},
         1,
         "Please enter a number for the facet width.\n"},
        {{"performance", "--diameter", "1000", "--fd", "0.4"},
         2,
         "quorvane-cli: --freq is required"},
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--feed-n", "2",
          "--edge-taper", "-10", "--at-angle", "60"},
         2,
         "quorvane-cli: give either --feed-n or --edge-taper with --at-angle"},
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--edge-taper",
          "-10"},
         2,
         "quorvane-cli: --at-angle is required"},
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--unit", "ft"},
         2,
         "quorvane-cli: --unit takes mm, cm, m or in"},
        {{"performance", "--diameter", "1000", "--freq", "2442"},
         2,
         "quorvane-cli: give either --depth or --fd"},
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--segments", "16"},
         2,
         "quorvane-cli: unknown option: --segments"},
        {{"horn", "--freq", "2442", "--format", "svg"},
         2,
         "quorvane-cli: --format takes text or json"},
        {{"solar", "--diameter", "1000", "--fd", "0.4", "--unit", "ft"},
         2,
         "quorvane-cli: --unit takes mm, cm, m or in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        auto run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.errStartsWith.size()), c.errStartsWith) << run.err;
    }
}

// A dish is the size that was typed: decimal, in any unit, never rounded.
// 0.6 m across and 0.09375 m deep is the dish 600 mm across at f/D 0.4, to
// the last digit of every figure once the unit is converted.
TEST(PerformanceCli, ADishIsTheSizeThatWasTyped) {
    const std::vector<std::string> metres = {"--diameter", "0.6",    "--depth",
                                             "0.09375",    "--unit", "m"};
    const std::vector<std::string> millimetres = {"--diameter", "600",    "--fd",
                                                  "0.4",        "--unit", "mm"};
    auto run = [](std::vector<std::string> args, const std::vector<std::string>& dish) {
        args.insert(args.end(), dish.begin(), dish.end());
        return args;
    };
    // JSON: lengths scale by 1000, areas by a million, the rest is equal.
    const std::map<std::string, double> scale = {
        {"diameter", 1000},      {"focal_length", 1000},      {"wavelength", 1000},
        {"surface_rms", 1000},   {"blockage_diameter", 1000}, {"defocus", 1000},
        {"effective_area", 1e6}, {"rim_distance", 1000},      {"image_vertex", 1000},
        {"image_rim", 1000},     {"facet_width", 1000},       {"spot_with_facets", 1000}};
    // The lengths of each command in metres, then in millimetres.
    const std::vector<std::vector<std::string>> commands[] = {
        {{"performance", "--freq", "2442", "--rms", "0.001", "--blockage", "0.05", "--defocus",
          "0.002", "--format", "json"},
         {"performance", "--freq", "2442", "--rms", "1", "--blockage", "50", "--defocus", "2",
          "--format", "json"}},
        {{"solar", "--facet", "0.05", "--format", "json"},
         {"solar", "--facet", "50", "--format", "json"}}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0][0]);
        const Json m = JsonOf(run(command[0], metres));
        const Json mm = JsonOf(run(command[1], millimetres));
        for (const auto& [key, value] : mm.items()) {
            SCOPED_TRACE(key);
            if (!value.is_number())
                continue;
            const double factor = scale.count(key) ? scale.at(key) : 1.0;
            EXPECT_NEAR(m[key].get<double>() * factor, value.get<double>(),
                        1e-12 * std::max(1.0, std::abs(value.get<double>())));
        }
    }
    // The texts: the same digits, the decimal point three places on.
    const auto m = RunCli(run({"performance", "--freq", "2442"}, metres));
    const auto mm = RunCli(run({"performance", "--freq", "2442"}, millimetres));
    for (const char* line :
         {"Wavelength                  0.122765 m", "Gain                        22.90 dBi",
          "Effective area              0.2339490513 m^2"})
        EXPECT_TRUE(HasLine(m.out, line)) << line << "\n" << m.out;
    for (const char* line :
         {"Wavelength                  122.765 mm", "Gain                        22.90 dBi",
          "Effective area              233949.0513 mm^2"})
        EXPECT_TRUE(HasLine(mm.out, line)) << line << "\n" << mm.out;
    // A dish the main window's whole numbers could not hold.
    for (const auto& command : {std::vector<std::string>{"performance", "--freq", "2442"},
                                std::vector<std::string>{"solar"}}) {
        const auto big =
            RunCli(run(command, {"--diameter", "3.0", "--depth", "0.45", "--unit", "m"}));
        EXPECT_EQ(big.status, 0) << big.err;
        EXPECT_TRUE(HasLine(big.out, "Diameter                    3 m")) << big.out;
        EXPECT_TRUE(HasLine(big.out, "Focal length                1.25 m")) << big.out;
    }
}

// No figure is ever NaN or infinite: an input that would lead there is
// refused with its reason (exit 1), and nothing reaches standard output.
TEST(PerformanceCli, InputsThatWouldGiveNoFiniteFigureAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string errStartsWith;
    };
    const std::vector<std::string> dish = {"--diameter", "1", "--fd",   "0.4",
                                           "--unit",     "m", "--freq", "2442"};
    auto with = [&](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), dish.begin(), dish.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::string tooNarrowFeed =
        "That taper at that angle needs a feed exponent n above 1000000";
    const Case cases[] = {
        {with({"performance"}, {"--edge-taper", "10", "--at-angle", "1e-9"}), tooNarrowFeed},
        {with({"performance"}, {"--edge-taper", "10", "--at-angle", "1e-7"}), tooNarrowFeed},
        {with({"performance"}, {"--edge-taper", "10", "--at-angle", "1e-300"}), tooNarrowFeed},
        {with({"performance"}, {"--edge-taper", "10", "--at-angle", "1e-6"}), tooNarrowFeed},
        {with({"performance"}, {"--feed-n", "1e308"}), "The feed exponent n must be from 0 to"},
        {with({"performance"}, {"--rms", "1e308"}), "The surface RMS error must be from 0"},
        {with({"performance"}, {"--defocus", "-1e308"}), "The feed's offset from the focus"},
        {{"performance", "--diameter", "1", "--fd", "1e308", "--unit", "m", "--freq", "2442"},
         "The f/D must be from 0.01 to 100."},
        {{"performance", "--diameter", "1e-300", "--fd", "0.4", "--freq", "2442"},
         "The diameter must be from 1 to 100000 mm."},
        {{"performance", "--diameter", "1000", "--depth", "1e-300", "--freq", "2442"},
         "The depth of a dish 1000 mm across must be from 0.625 to 6250 mm."},
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "1e308"},
         "The frequency must be from 1 to 1000000 MHz."},
        {{"horn", "--freq", "2442", "--can-diameter", "1e-300"},
         "That can is far too narrow to carry 2442 MHz. Use a diameter from 72.0 to 93.9 mm."},
        {{"horn", "--freq", "2442", "--can-diameter", "1e308"},
         "The can's diameter must be at most 10 wavelengths"},
        {{"solar", "--diameter", "1e308", "--fd", "0.4"}, "The diameter must be from 1 to"},
        {{"solar", "--diameter", "1000", "--fd", "0.4", "--facet", "1e308"},
         "The facet width must be from 0 to the diameter."},
    };
    for (const Case& c : cases)
        for (const char* format : {"text", "json"}) {
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--format", format});
            SCOPED_TRACE(Joined(args));
            const auto run = RunCli(args);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.substr(0, c.errStartsWith.size()), c.errStartsWith) << run.err;
            for (const char* word : {"nan", "inf ", "inf\n", "-inf", "null"})
                EXPECT_EQ(run.err.find(word), std::string::npos) << word;
        }
    // A taper of 0 dB at a tiny angle is an even feed (n = 0), not 0 / 0.
    const auto even = RunCli(with({"performance"}, {"--edge-taper", "0", "--at-angle", "1e-9"}));
    EXPECT_EQ(even.status, 0) << even.err;
    EXPECT_NE(even.out.find("cos^n feed, n = 0.00"), std::string::npos) << even.out;
    EXPECT_EQ(even.out.find("nan"), std::string::npos);
}

TEST(PerformanceCli, HelpListsTheCommands) {
    auto help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* usage : {"performance --diameter T (--depth T | --fd T) --freq MHz",
                              "horn --freq MHz [--can-diameter DC]",
                              "solar --diameter T (--depth T | --fd T) [--facet W]"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
}
