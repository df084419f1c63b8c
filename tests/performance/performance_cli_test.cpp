// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli performance, horn and solar, run as a user runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        {{"horn", "--freq", "2442", "--can-diameter", "90"},
         {"Usable can diameters        71.9 to 94.0 mm", "TE11 cut-off                1953 MHz",
          "Guide wavelength            204.4 mm", "Probe from the closed end   51.1 mm",
          "Can length at least         153.3 mm"}},
        {{"horn", "--freq", "2442"},
         {"Can diameter                82.99 mm (the middle of the usable range)"}},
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
    EXPECT_NEAR(horn["min_diameter"].get<double>(), 7.194, 5e-4);
    EXPECT_NEAR(horn["max_diameter"].get<double>(), 9.404, 5e-4);
    EXPECT_NEAR(horn["tm01_cutoff_mhz"].get<double>(), 2294.6, 0.05);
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
         "Please entered a number for the Diameter\n"},
        {{"performance", "--diameter", "40000", "--fd", "0.4", "--freq", "2442"},
         1,
         "Please Don't Exceed 32,766 for the Diameter\n"},
        {{"performance", "--diameter", "1000", "--fd", "0", "--freq", "2442"},
         1,
         "There was an Error\n\nThe Error was: Error Number 11 : Division by zero\n"},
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
         "quorvane-cli: --unit takes mm, cm, in or m"},
        {{"performance", "--diameter", "1000", "--freq", "2442"},
         2,
         "quorvane-cli: give either --depth or --fd"},
        {{"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--segments", "16"},
         2,
         "quorvane-cli: unknown option: --segments"},
        {{"horn", "--freq", "2442", "--format", "svg"},
         2,
         "quorvane-cli: --format takes text or json"},
        {{"solar", "--diameter", "1000", "--fd", "0.4", "--unit", "mm"},
         2,
         "quorvane-cli: unknown option: --unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        auto run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.errStartsWith.size()), c.errStartsWith) << run.err;
    }
}

TEST(PerformanceCli, HelpListsTheCommands) {
    auto help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* usage : {"performance --diameter T (--depth T | --fd T) --freq MHz",
                              "horn --freq MHz [--can-diameter DC]",
                              "solar --diameter T (--depth T | --fd T) [--facet W]"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
}
