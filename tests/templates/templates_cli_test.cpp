// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli petals and ribs, run as a user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "test_support.h"

using namespace quorvane::test;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kDish = {"--diameter", "1000", "--fd", "0.4"};

std::vector<std::string> Args(std::vector<std::string> head, std::vector<std::string> tail = {}) {
    head.insert(head.end(), kDish.begin(), kDish.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace

TEST(TemplatesCli, PetalsJson) {
    // Chord strips develop exactly (centre line shorter than the meridian,
    // edges equal to it); gores keep the meridian on their centre line,
    // cones on their edges. The one-piece pattern's wedges run from a tenth
    // of the rim radius.
    struct Row {
        const char* method;
        double petalLength, seamLength, meridianLength, rimHalfWidth;
        bool deviation, fraction;
    };
    const Row rows[] = {
        {"gore", 530.87, 530.91, 530.87, 130.90, false, false},
        {"chord", 514.81, 530.87, 530.87, 129.41, true, false},
        {"cone", 529.18, 530.87, 530.87, 130.90, false, false},
        {"flower", 530.87, 480.88, 480.84, 130.90, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        const CliRun run =
            RunCli(Args({"petals", "--count", "12", "--method", row.method, "--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(PythonReadsJson(run.out));
        const auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["method"], row.method);
        EXPECT_EQ(j["count"], 12);
        EXPECT_DOUBLE_EQ(j["diameter"].get<double>(), 1000);
        EXPECT_DOUBLE_EQ(j["depth"].get<double>(), 156.25);
        EXPECT_DOUBLE_EQ(j["focal_length"].get<double>(), 400);
        EXPECT_NEAR(j["petal_length"].get<double>(), row.petalLength, 0.005);
        EXPECT_NEAR(j["seam_length"].get<double>(), row.seamLength, 0.005);
        EXPECT_NEAR(j["meridian_length"].get<double>(), row.meridianLength, 0.005);
        EXPECT_NEAR(j["rim_half_width"].get<double>(), row.rimHalfWidth, 0.005);
        EXPECT_EQ(j["max_deviation"].is_number(), row.deviation);
        EXPECT_EQ(j["rms_deviation"].is_number(), row.deviation);
        EXPECT_EQ(j["rim_fraction_kept"].is_number(), row.fraction);
        EXPECT_TRUE(j["pages_across"].is_number_integer());
        EXPECT_TRUE(j["pages_down"].is_number_integer());
        const auto& last = j["stations"].back();
        EXPECT_DOUBLE_EQ(last["r"].get<double>(), 500);
        EXPECT_NEAR(last["s"].get<double>(), row.petalLength, 0.005);
        EXPECT_NEAR(last["half_width"].get<double>(), row.rimHalfWidth, 0.005);
    }
}

TEST(TemplatesCli, ChordStripEdgesMeasureTheMeridian) {
    // The JSON's seam length, and the cut outline's edges in the DXF as
    // ezdxf reads them back.
    const std::vector<std::string> chord = {"petals", "--method", "chord",   "--diameter", "1000",
                                            "--fd",   "0.4",      "--count", "12"};
    std::vector<std::string> json = chord;
    json.insert(json.end(), {"--format", "json"});
    const auto j = nlohmann::json::parse(RunCli(json).out);
    EXPECT_NEAR(j["seam_length"].get<double>(), 530.87, 0.005);
    EXPECT_NEAR(j["meridian_length"].get<double>(), 530.87, 0.005);

    const fs::path dxf =
        fs::temp_directory_path() / ("quorvane-chord-" + std::to_string(getpid()) + ".dxf");
    std::vector<std::string> drawing = chord;
    drawing.insert(drawing.end(), {"--format", "dxf", "-o", dxf.string()});
    ASSERT_EQ(RunCli(drawing).status, 0);
    const std::string measure = "/usr/bin/python3 '" QUORVANE_TEMPLATES_TEST_DIR
                                "/measure_petal_edges.py' '" +
                                dxf.string() + "' 530.8694 0.01";
    EXPECT_EQ(std::system(measure.c_str()), 0);
    fs::remove(dxf);
}

TEST(TemplatesCli, PetalsWarnOfAPoorFitOnStandardError) {
    struct Row {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string advice =
        " than the dish's meridian; more petals or chord strips fit better.\n";
    const Row rows[] = {
        {Args({"petals", "--count", "6", "--method", "cone", "--format", "json"}),
         "Warning: the petals' centre lines are 1.37 % shorter" + advice},
        {{"--decimal-separator", ",", "petals", "--count", "3", "--diameter", "1000", "--fd",
          "0,1"},
         "Warning: the petals' edges are 2,01 % longer" + advice},
        {Args({"petals", "--count", "8", "--method", "cone"}), ""},
        {{"petals", "--count", "3", "--method", "chord", "--diameter", "1000", "--fd", "0.1"}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.err);
        const CliRun run = RunCli(row.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_FALSE(run.out.empty());
        EXPECT_EQ(run.err, row.err);
    }
}

TEST(TemplatesCli, PetalsPagesFollowThePaper) {
    for (auto [paper, down] : {std::pair{"a4", 2}, std::pair{"letter", 3}}) {
        SCOPED_TRACE(paper);
        const auto j = nlohmann::json::parse(
            RunCli(Args({"petals", "--count", "12", "--format", "json", "--paper", paper})).out);
        EXPECT_EQ(j["pages_across"], 2);
        EXPECT_EQ(j["pages_down"], down);
    }
}

TEST(TemplatesCli, RibsJsonInCentimetres) {
    // A 100 cm dish in cm: the rib of the worked example, a tenth the size.
    const CliRun run = RunCli({"ribs", "--diameter", "100", "--fd", "0.4", "--thickness", "0.3",
                               "--unit", "cm", "--segments", "4", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonReadsJson(run.out));
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["unit"], "cm");
    EXPECT_NEAR(j["points"].back()["x"].get<double>(), 50.159, 0.0005);
    EXPECT_NEAR(j["points"].back()["y"].get<double>(), 15.371, 0.0005);
    // Five table rows, -50 to 50: three distinct radii on the rib.
    ASSERT_EQ(j["ticks"].size(), 3u);
    EXPECT_DOUBLE_EQ(j["ticks"][1]["r"].get<double>(), 25);
    EXPECT_EQ(j["segments"], 4);
    EXPECT_GT(j["max_deviation"].get<double>(), 0);
}

TEST(TemplatesCli, DrawingsGoToTheFileNamedByO) {
    struct Row {
        std::vector<std::string> args;
        std::string starts;
    };
    const Row rows[] = {
        {Args({"petals", "--count", "12", "--format", "svg"}), "<?xml"},
        {Args({"petals", "--count", "8", "--method", "flower", "--format", "dxf"}), "999\r\n"},
        {Args({"ribs", "--format", "pdf"}), "%PDF-1.6"},
        {Args({"petals", "--count", "12"}), "Build templates: gore petals\r\n"},
    };
    const fs::path path =
        fs::temp_directory_path() / ("quorvane-templates-cli-" + std::to_string(getpid()) + ".out");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.starts);
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"-o", path.string()});
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadBytes(path.string()).rfind(row.starts, 0), 0u);
        // Without -o the same bytes go to standard output.
        EXPECT_EQ(RunCli(row.args).out, ReadBytes(path.string()));
        fs::remove(path);
    }
}

// A dish is the size that was typed: the dish 1 m across in metres gives
// the figures of the dish 1000 mm across, every length a thousandth; a
// depth of 39.9 stays 39.9.
TEST(TemplatesCli, ADishIsTheSizeThatWasTyped) {
    const char* lengths[] = {"diameter",       "depth",         "focal_length", "petal_length",
                             "rim_half_width", "widest_width",  "hub",          "allowance",
                             "rib_length",     "rib_height",    "base",         "thickness",
                             "max_deviation",  "rms_deviation", "margin",       "overlap"};
    const std::vector<std::vector<std::string>> commands = {
        {"petals", "--count", "12", "--method", "chord", "--hub", "0.05", "--allowance", "0.01"},
        {"petals", "--count", "8", "--method", "gore"},
        {"petals", "--count", "12", "--method", "flower"},
        {"ribs", "--thickness", "0.003", "--segments", "10"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0] + " " + command[3]);
        auto args = [&](std::vector<std::string> dish, const char* unit, double scale) {
            std::vector<std::string> a = command;
            // Options given in metres above, in millimetres here.
            for (size_t i = 1; i + 1 < a.size(); ++i)
                if (a[i] == "--hub" || a[i] == "--allowance" || a[i] == "--thickness")
                    a[i + 1] = std::to_string(std::stod(a[i + 1]) * scale);
            a.insert(a.end(), dish.begin(), dish.end());
            a.insert(a.end(), {"--unit", unit, "--format", "json"});
            return a;
        };
        const CliRun m = RunCli(args({"--diameter", "1", "--depth", "0.15625"}, "m", 1));
        const CliRun mm = RunCli(args({"--diameter", "1000", "--fd", "0.4"}, "mm", 1000));
        ASSERT_EQ(m.status, 0) << m.err;
        ASSERT_EQ(mm.status, 0) << mm.err;
        const auto jm = nlohmann::json::parse(m.out);
        const auto jmm = nlohmann::json::parse(mm.out);
        for (const char* key : lengths)
            if (jmm.contains(key) && jmm[key].is_number()) {
                SCOPED_TRACE(key);
                EXPECT_NEAR(jm[key].get<double>() * 1000, jmm[key].get<double>(),
                            1e-9 * std::max(1.0, std::abs(jmm[key].get<double>())));
            }
        for (const char* key : {"count", "segments", "pages_across", "pages_down"}) {
            if (jmm.contains(key)) {
                EXPECT_EQ(jm[key], jmm[key]) << key;
            }
        }
    }
    // Decimal sizes stay as typed.
    const CliRun deep =
        RunCli({"ribs", "--diameter", "1000", "--depth", "39.9", "--format", "json"});
    ASSERT_EQ(deep.status, 0) << deep.err;
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(deep.out)["depth"].get<double>(), 39.9);
    const CliRun big = RunCli({"petals", "--diameter", "3.0", "--depth", "0.45", "--unit", "m",
                               "--count", "12", "--format", "json"});
    ASSERT_EQ(big.status, 0) << big.err;
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(big.out)["focal_length"].get<double>(), 1.25);
}

TEST(TemplatesCli, ExitStatusesAndMessages) {
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string errStartsWith;
    };
    const Row rows[] = {
        {Args({"petals", "--count", "2"}), 1, "The number of petals must be from 3 to 360.\n"},
        {Args({"petals", "--count", "12.5"}), 1, "Please enter a whole number for --count: 12.5"},
        {Args({"petals", "--count", "12", "--hub", "x"}), 1,
         "Please enter a number for the hub radius.\n"},
        {Args({"petals", "--count", "12", "--hub", "1e308"}), 1,
         "The hub radius must be at most 100000 mm.\n"},
        {Args({"ribs", "--thickness", "1e308", "--unit", "cm"}), 1,
         "The skin thickness must be at most 10000 cm.\n"},
        {Args({"ribs", "--segments", "0"}), 1,
         "The number of segments must be a whole number from 1 to 2000.\n"},
        {Args({"ribs", "--segments", "x"}), 1,
         "Please enter a number for the number of segments.\n"},
        {{"ribs", "--diameter", "1000", "--depth", "0"},
         1,
         "The depth of a dish 1000 mm across must be from 0.625 to 6250 mm.\n"},
        {Args({"petals", "--count", "12", "--method", "flower", "--allowance", "5"}), 1,
         "The one-piece pattern takes no seam allowance"},
        {{"petals", "--count", "12", "--diameter", "abc", "--depth", "10"},
         1,
         "Please enter a number for the diameter.\n"},
        {{"petals", "--count", "12", "--diameter", "1000", "--fd", "1e-320"},
         1,
         "The f/D must be from 0.01 to 100.\n"},
        {{"petals", "--count", "12", "--diameter", "100", "--fd", "0"},
         1,
         "The f/D must be from 0.01 to 100.\n"},
        {Args({"ribs", "--kerf", "4", "--rings", "200"}), 1,
         "For ring slots the kerf must be smaller than the thickness.\n"},
        {{"--decimal-separator", ",", "ribs", "--diameter", "1000", "--fd", "0,4", "--base", "150"},
         1,
         "The base line must lie below the rib's top edge: the base height must be more than "
         "159,25.\n"},
        {Args({"ribs", "--rings", "150 499"}), 1,
         "Each ring slot must leave a wall as thick as the skin before the rib's ends: ring radii "
         "from 4.50 to 497.08.\n"},
        {Args({"ribs", "--margin", "120", "--format", "pdf"}), 1,
         "The margin leaves less than half of each page's printable width as new paper: make it "
         "at most 50 mm.\n"},
        {Args({"ribs", "--margin", "5.9"}), 1,
         "The margin must be at least 6 mm: most printers print nothing nearer the paper's "
         "edge.\n"},
        {Args({"petals", "--count", "12", "--overlap", "189.9", "--format", "pdf"}), 1,
         "The overlap leaves less than half of each page's printable width as new paper: make it "
         "at most 91 mm.\n"},
        {{"petals", "--diameter", "32766", "--fd", "0.4", "--count", "4", "--format", "pdf"},
         1,
         "The part needs 8647 pages, more than the 500 a PDF or a printout may have: save it as "
         "DXF or SVG for a plotter or a print shop, or choose a smaller part.\n"},
        {Args({"petals"}), 2, "quorvane-cli: --count is required"},
        {Args({"petals", "--count", "12", "--method", "star"}), 2,
         "quorvane-cli: --method takes gore, chord, cone or flower"},
        {Args({"petals", "--count", "12", "--unit", "ft"}), 2,
         "quorvane-cli: --unit takes mm, cm, m or in"},
        {Args({"ribs", "--format", "png"}), 2,
         "quorvane-cli: --format takes text, json, svg, dxf or pdf"},
        {Args({"ribs", "--paper", "a3"}), 2, "quorvane-cli: --paper takes a4 or letter"},
        {Args({"petals", "--count", "12", "--segments", "8"}), 2,
         "quorvane-cli: unknown option: --segments"},
    };
    for (const Row& row : rows) {
        std::string joined;
        for (const auto& a : row.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const CliRun run = RunCli(row.args);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, row.errStartsWith.size()), row.errStartsWith);
    }
}

TEST(TemplatesCli, OnlyPagesAreCountedAgainstThePageLimit) {
    // A dish far too large to print still makes its drawings and figures:
    // a plotter, a CNC or a builder measuring stations needs no pages.
    const std::vector<std::string> huge = {"petals", "--diameter", "10000",   "--unit", "cm",
                                           "--fd",   "0.4",        "--count", "12"};
    for (const char* format : {"text", "json", "svg", "dxf"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> args = huge;
        args.insert(args.end(), {"--format", format});
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(run.out.empty());
    }
    std::vector<std::string> pdf = huge;
    pdf.insert(pdf.end(), {"--format", "pdf"});
    const CliRun run = RunCli(pdf);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("save it as DXF or SVG"), std::string::npos) << run.err;
}

TEST(TemplatesCli, DecimalSeparatorInTextAndNumbers) {
    const CliRun run = RunCli({"--decimal-separator", ",", "petals", "--diameter", "1000", "--fd",
                               "0,4", "--count", "12", "--hub", "12,5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Hub radius                   12,50 mm\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("Rim half-width              130,90 mm\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("Seam length                 518,41 mm\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("Meridian length             518,37 mm\r\n"), std::string::npos);
}

// The same 1 m dish in every unit: the report and the drawing's labels show
// it to 0.01 mm or finer (mm 2 decimals, cm 3, in 4, m 5), never to the
// centimetre a metre's two decimals would give.
TEST(TemplatesCli, LengthsShowAsFinelyInEveryUnit) {
    struct Row {
        std::string unit, diameter;
        std::string petalLength; // in the report
        std::string label;       // the dish on the drawing
    };
    const Row rows[] = {
        {"mm", "1000", "530.87 mm", "D 1000.00  f 400.00 mm"},
        {"cm", "100", "53.087 cm", "D 100.000  f 40.000 cm"},
        {"m", "1", "0.53087 m", "D 1.00000  f 0.40000 m"},
        {"in", "39.37", "20.9003 in", "D 39.3700  f 15.7480 in"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unit);
        const std::vector<std::string> dish = {"petals",     "--count",    "12",
                                               "--diameter", row.diameter, "--fd",
                                               "0.4",        "--unit",     row.unit};
        const CliRun report = RunCli(dish);
        ASSERT_EQ(report.status, 0) << report.err;
        EXPECT_NE(report.out.find(" " + row.petalLength + "\r\nSeam length"), std::string::npos)
            << report.out;
        auto svg = dish;
        svg.insert(svg.end(), {"--format", "svg"});
        EXPECT_NE(RunCli(svg).out.find(">" + row.label + "<"), std::string::npos);
        // JSON keeps every digit.
        auto json = dish;
        json.insert(json.end(), {"--format", "json"});
        const auto j = nlohmann::json::parse(RunCli(json).out);
        EXPECT_NE(j["petal_length"].get<double>(),
                  std::round(j["petal_length"].get<double>() * 1e5) / 1e5);
    }
}

TEST(TemplatesCli, TheSameDishHasTheSameMarksInEveryUnit) {
    // The rib's ticks and the petal's stations are the dish's, whatever unit
    // it is typed in: as many, at the same places.
    struct Dish {
        const char* name;
        std::vector<std::string> mm, cm, m, in; // diameter and shape
    };
    const Dish dishes[] = {
        {"0.6 m, 55 mm deep",
         {"--diameter", "600", "--depth", "55"},
         {"--diameter", "60", "--depth", "5.5"},
         {"--diameter", "0.6", "--depth", "0.055"},
         {"--diameter", "23.62204724409449", "--depth", "2.1653543307086616"}},
        {"1.2 m at f/D 0.35",
         {"--diameter", "1200", "--fd", "0.35"},
         {"--diameter", "120", "--fd", "0.35"},
         {"--diameter", "1.2", "--fd", "0.35"},
         {"--diameter", "47.24409448818898", "--fd", "0.35"}},
        {"0.9 m at f/D 0.5",
         {"--diameter", "900", "--fd", "0.5"},
         {"--diameter", "90", "--fd", "0.5"},
         {"--diameter", "0.9", "--fd", "0.5"},
         {"--diameter", "35.43307086614173", "--fd", "0.5"}},
        {"23.62 in",
         {"--diameter", "599.948", "--fd", "0.4"},
         {"--diameter", "59.9948", "--fd", "0.4"},
         {"--diameter", "0.599948", "--fd", "0.4"},
         {"--diameter", "23.62", "--fd", "0.4"}},
    };
    struct Part {
        std::vector<std::string> command;
        const char* array;
        std::vector<const char*> lengths;
    };
    const Part parts[] = {{{"ribs"}, "ticks", {"r", "x", "y"}},
                          {{"petals", "--count", "12"}, "stations", {"r", "s", "half_width"}}};
    // Millimetres per unit; the rib's skin 3 mm in each.
    struct Unit {
        const char* symbol;
        double mm;
        const char* thickness;
    };
    auto run = [](const Part& part, const std::vector<std::string>& dish, const Unit& unit) {
        std::vector<std::string> a = part.command;
        a.insert(a.end(), dish.begin(), dish.end());
        a.insert(a.end(), {"--unit", unit.symbol, "--format", "json"});
        if (part.command[0] == "ribs")
            a.insert(a.end(), {"--thickness", unit.thickness});
        const CliRun r = RunCli(a);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out)[part.array] : nlohmann::json::array();
    };
    for (const Dish& dish : dishes)
        for (const Part& part : parts) {
            SCOPED_TRACE(std::string(dish.name) + ", " + part.command[0]);
            const auto mm = run(part, dish.mm, {"mm", 1, "3"});
            ASSERT_GT(mm.size(), 2u);
            const std::pair<Unit, const std::vector<std::string>*> others[] = {
                {{"cm", 10, "0.3"}, &dish.cm},
                {{"m", 1000, "0.003"}, &dish.m},
                {{"in", 25.4, "0.11811023622047244"}, &dish.in}};
            for (const auto& [unit, typed] : others) {
                SCOPED_TRACE(unit.symbol);
                const auto j = run(part, *typed, unit);
                ASSERT_EQ(j.size(), mm.size());
                for (size_t i = 0; i < mm.size(); ++i)
                    for (const char* key : part.lengths)
                        EXPECT_NEAR(j[i][key].get<double>() * unit.mm, mm[i][key].get<double>(),
                                    1e-9)
                            << i << " " << key;
            }
        }
}

TEST(TemplatesCli, RingSlotLimitsShowInTheDishUnitAndAreAccepted) {
    // The 1000 mm dish at f/D 0.4 with a 3 mm skin in each unit: the limits
    // are rounded inwards at the unit's own decimals, and each one typed
    // back makes a rib.
    struct Row {
        std::vector<std::string> dish;
        std::string beyond, lowest, highest;
    };
    const Row rows[] = {
        {{"--diameter", "1000", "--unit", "mm", "--thickness", "3"}, "499", "4.50", "497.08"},
        {{"--diameter", "100", "--unit", "cm", "--thickness", "0.3"}, "49.9", "0.450", "49.708"},
        {{"--diameter", "1", "--unit", "m", "--thickness", "0.003"}, "0.499", "0.00450", "0.49708"},
        {{"--diameter", "39.37", "--unit", "in", "--thickness", "0.118"},
         "19.6",
         "0.1770",
         "19.5705"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dish[3]);
        auto ribs = [&](const std::string& rings) {
            std::vector<std::string> a = {"ribs", "--fd", "0.4", "--rings", rings};
            a.insert(a.end(), row.dish.begin(), row.dish.end());
            return RunCli(a);
        };
        // Just outside the rim end's wall.
        const CliRun refused = ribs(row.beyond);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "Each ring slot must leave a wall as thick as the skin before the "
                               "rib's ends: ring radii from " +
                                   row.lowest + " to " + row.highest + ".\n");
        const CliRun accepted = ribs(row.lowest + " " + row.highest);
        EXPECT_EQ(accepted.status, 0) << accepted.err;
    }
}

TEST(TemplatesCli, PageLimitsShowInTheUnitTypedAndAreAccepted) {
    // A4: new paper on each page, 210 - 2 margin - overlap, at least 99 mm.
    // The largest margin or overlap is stated as finely as whole
    // millimetres in the unit typed, rounded down, and accepted typed back.
    struct Row {
        const char* unit;
        const char* field; // too wide
        std::string typed, other, most;
    };
    const Row rows[] = {
        {"mm", "--overlap", "150", "10", "91 mm"},     // 91 mm
        {"mm", "--margin", "70", "10", "50 mm"},       // 50.5 mm
        {"cm", "--overlap", "15", "1", "9.1 cm"},      // 91 mm
        {"cm", "--margin", "7", "1", "5.0 cm"},        // 50.5 mm
        {"m", "--overlap", "0.15", "0.01", "0.091 m"}, // 91 mm
        {"m", "--margin", "0.07", "0.01", "0.050 m"},  // 50.5 mm
        {"in", "--overlap", "5", "0.5", "3.37 in"},    // 85.6 mm with 12.7 mm margins
        {"in", "--margin", "3", "0.5", "1.93 in"},     // 49.15 mm with a 12.7 mm overlap
    };
    for (const Row& row : rows) {
        const std::string other = std::string(row.field) == "--margin" ? "--overlap" : "--margin";
        SCOPED_TRACE(std::string(row.field) + " " + row.typed + " " + row.unit);
        auto petals = [&](const std::string& value) {
            // A dish 400 mm across (16 in).
            const std::string u = row.unit;
            const char* diameter = u == "mm" ? "400" : u == "cm" ? "40" : u == "m" ? "0.4" : "16";
            return RunCli({"petals", "--diameter", diameter, "--fd", "0.4", "--count", "12",
                           "--unit", row.unit, row.field, value, other, row.other, "--format",
                           "pdf"});
        };
        const CliRun refused = petals(row.typed);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, std::string("The ") + (row.field + 2) +
                                   " leaves less than half of each page's printable width as new "
                                   "paper: make it at most " +
                                   row.most + ".\n");
        const CliRun accepted = petals(row.most.substr(0, row.most.find(' ')));
        EXPECT_EQ(accepted.status, 0) << accepted.err;
    }
}
