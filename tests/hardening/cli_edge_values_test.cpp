// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The template, performance, pattern, offset dish and solar trace commands
// over the edge values of every number option: each run ends with 0, 1 or 2
// and says nothing of the sanitizers. In `make test SANITIZE=1` the tool is built with
// AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow
// included, every report fatal), so an out-of-range conversion, an
// overflow or a bad access anywhere along these paths fails the run here.
#include <gtest/gtest.h>

#include "cli_runner.h"

using namespace quorvane::test;

namespace {

const char* const kEdgeValues[] = {
    "0",    "-0",     "1e-9",  "1e-7",       "1e-320",      "1e308",      "-1e308",
    "1e19", "9.3e18", "-1e19", "2147483648", "-2147483649", "4294967296", "99999999999999999999",
    "nan",  "inf",    "-inf",  "",           " ",           "0x10",       "1,5",
    "1.5e", "32766",  "32767", "-1",         "0.5",         "360",        "361"};

struct Command {
    std::vector<std::string> base;    // an accepted command line
    std::vector<std::string> options; // the number options to vary, one at a time
    std::vector<std::string> formats = {"text", "json"};
};

// The sun traced with the fewest rays the trace takes, to keep the runs
// short under the sanitizers.
std::vector<std::string> Trace(std::vector<std::string> more) {
    std::vector<std::string> args = {"solar", "--trace", "--diameter", "1000",
                                     "--fd",  "0.4",     "--rays",     "1000"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const Command kCommands[] = {
    {{"petals", "--diameter", "1000", "--fd", "0.4", "--count", "12"},
     {"--diameter", "--fd", "--count", "--hub", "--allowance"}},
    {{"petals", "--diameter", "1000", "--depth", "150", "--count", "12", "--method", "flower"},
     {"--depth", "--count", "--hub"}},
    {{"ribs", "--diameter", "1000", "--fd", "0.4", "--rings", "200 300"},
     {"--diameter", "--segments", "--thickness", "--kerf", "--base", "--hub", "--rings"}},
    {{"performance", "--diameter", "1", "--fd", "0.4", "--unit", "m", "--freq", "2442"},
     {"--freq", "--feed-n", "--rms", "--blockage", "--defocus"}},
    {{"performance", "--diameter", "1", "--fd", "0.4", "--unit", "m", "--freq", "2442",
      "--edge-taper", "10", "--at-angle", "60"},
     {"--edge-taper", "--at-angle"}},
    {{"horn", "--freq", "2442", "--can-diameter", "90"}, {"--freq", "--can-diameter"}},
    {{"solar", "--diameter", "1000", "--fd", "0.4", "--facet", "50"},
     {"--diameter", "--fd", "--facet"}},
    {{"pattern", "--diameter", "600", "--fd", "0.4", "--freq", "10368", "--to-angle", "10"},
     {"--freq", "--feed-n", "--blockage", "--defocus", "--struts", "--strut-width", "--to-angle",
      "--step", "--mesh-loss", "--ruze-loss"}},
    {{"pattern", "--diameter", "600", "--fd", "0.4", "--freq", "10368", "--to-angle", "10",
      "--mesh-opening", "5", "--mesh-wire", "1"},
     {"--mesh-opening", "--mesh-wire"}},
    // The paper's margin and overlap, in the reports and in the tiled PDF.
    {{"petals", "--diameter", "1000", "--fd", "0.4", "--count", "12"},
     {"--margin", "--overlap"},
     {"text", "json", "pdf"}},
    {{"ribs", "--diameter", "1000", "--fd", "0.4"}, {"--margin", "--overlap"}, {"text", "pdf"}},
    {Trace({}),
     {"--rays", "--seed", "--slope-error", "--tracking-error", "--reflectivity",
      "--receiver-diameter", "--receiver-height", "--receiver-offset", "--irradiance"}},
    {Trace({"--sun", "csr", "--csr", "0.05"}), {"--csr"}},
    {Trace({"--build", "segments", "--ribs", "12", "--count", "8"}), {"--ribs", "--count"}},
    {Trace({"--build", "gores", "--count", "12"}), {"--count"}},
    {Trace({"--build", "chord-petals", "--count", "12"}), {"--count"}},
    {{"offset-dish", "--width", "1200", "--height", "1500", "--depth", "90", "--deepest", "682.5"},
     {"--width", "--height", "--depth", "--deepest"}},
    {{"offset-dish", "--width", "1.2", "--height", "1.5", "--depth", "0.09", "--unit", "m",
      "--freq", "10000"},
     {"--width", "--height", "--depth", "--freq", "--feed-n"}},
    {{"offset-dish", "--width", "1200", "--height", "1500", "--depth", "90", "--freq", "10000",
      "--edge-taper", "-10", "--at-angle", "60"},
     {"--edge-taper", "--at-angle"}},
};

// The line with `option` set to `value` (added when the base lacks it).
std::vector<std::string> With(std::vector<std::string> args, const std::string& option,
                              const std::string& value) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option) {
            args[i + 1] = value;
            return args;
        }
    args.insert(args.end(), {option, value});
    return args;
}

} // namespace

TEST(HardeningCliEdges, EveryNumberOptionTakesEveryEdgeValueWithoutAFault) {
    for (const Command& command : kCommands) {
        ASSERT_EQ(RunCli(command.base).status, 0) << Joined(command.base);
        for (const std::string& option : command.options)
            for (const char* value : kEdgeValues)
                for (const std::string& format : command.formats) {
                    const auto args = With(With(command.base, option, value), "--format", format);
                    SCOPED_TRACE(Joined(args));
                    const CliRun run = RunCli(args);
                    EXPECT_TRUE(run.status == 0 || run.status == 1 || run.status == 2)
                        << run.status << "\n"
                        << run.err;
                    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
                    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
                }
    }
}
