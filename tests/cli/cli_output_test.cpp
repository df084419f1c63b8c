// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What quorvane-cli checks before it calculates (the decimal separator, the
// length of every text) and how it reports output it could not write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "cli_runner.h"
#include "core/InputRules.h"
#include "test_support.h"

using namespace quorvane::test;

namespace {

const std::vector<std::string> kReport = {"report", "--diameter", "100", "--depth", "10"};

class CliFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("quorvane-cli-output-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

} // namespace

// Standard output that does not take the bytes is a failure, not a success
// with a cut file.
TEST(CliOutput, AFailedStandardOutputExitsOne) {
    struct Case {
        const char* what;
        CliStdout out;
        std::vector<std::string> args;
        std::string reason;
    };
    const Case cases[] = {
        {"report on /dev/full", CliStdout::DevFull, kReport, ": No space left on device\n"},
        {"export on a closed descriptor",
         CliStdout::Closed,
         {"export", "dxf", "--diameter", "48", "--depth", "6"},
         ": Bad file descriptor\n"},
        {"help on /dev/full", CliStdout::DevFull, {"--help"}, ": No space left on device\n"},
        {"version, closed", CliStdout::Closed, {"--version"}, ": Bad file descriptor\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CliRunOptions options;
        options.out = c.out;
        const CliRun run = RunCli(c.args, options);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "quorvane-cli: cannot write standard output" + c.reason);
    }
}

TEST(CliOutput, DecimalSeparatorsThatLookLikeNumbersOrLinesAreRefused) {
    for (const std::string refused :
         {"0", "7", "+", "-", "e", "E", " ", "\t", "\n", "\r", "\x01", "\x7f"}) {
        SCOPED_TRACE(int(refused[0]));
        std::vector<std::string> args = {"--decimal-separator", refused};
        args.insert(args.end(), kReport.begin(), kReport.end());
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("quorvane-cli: --decimal-separator cannot be a digit", 0), 0u)
            << run.err;
    }
    for (const std::string accepted : {",", ".", ";", "'", "_"}) {
        SCOPED_TRACE(accepted);
        std::vector<std::string> args = {"--decimal-separator", accepted};
        args.insert(args.end(), kReport.begin(), kReport.end());
        EXPECT_EQ(RunCli(args).status, 0);
    }
}

// Every text option takes what an input box takes and no more: the longest
// costs what a short one does, one character more is a usage error.
TEST(CliOutput, TextsLongerThanABoxTakesAreRefused) {
    const size_t most = size_t(quorvane::kMaxInputTextLength);
    const std::string longest = std::string(most - 3, '0') + "100"; // 100
    const std::string tooLong = "0" + longest;
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"report", "--diameter", longest, "--depth", "10"}, 0, ""},
        {{"report", "--diameter", tooLong, "--depth", "10"},
         2,
         "quorvane-cli: --diameter takes at most 255 characters\n"},
        {{"export", "text", "--diameter", "100", "--fd", "0." + std::string(most - 1, '4')},
         2,
         "quorvane-cli: --fd takes at most 255 characters\n"},
        {{"report", "--diameter", "100", "--depth", "10", "--segments", "0" + longest},
         2,
         "quorvane-cli: --segments takes at most 255 characters\n"},
        {{"centred", "--freq", tooLong, "--diameter", "600", "--depth", "55", "--units", "mm"},
         2,
         "quorvane-cli: --freq takes at most 255 characters\n"},
        // Characters, not bytes: 255 two-byte letters fit (and are no number).
        {{"report", "--diameter",
          [&] {
              std::string s;
              for (size_t i = 0; i < most; ++i)
                  s += "\xC3\xA9";
              return s;
          }(),
          "--depth", "10"},
         1,
         "Please entered a number for the Diameter\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.args, 40));
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    }
}

// The costliest accepted texts stay within 100 MB of address space (time
// is the benchmark's: bench_export's BM_LongestAcceptedTexts).
TEST(CliOutput, TheCostliestAcceptedTextsFitInAHundredMegabytes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than it uses";
#endif
    const size_t most = size_t(quorvane::kMaxInputTextLength);
    const std::string fd = "0." + std::string(most - 2, '4');
    const std::string diameter = std::string(most - 5, '0') + "32766";
    CliRunOptions options;
    options.addressSpaceLimit = 100ull << 20;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"report", "--diameter", "32766", "--fd", fd, "--segments", "1000"},
             {"export", "text", "--diameter", "32766", "--fd", fd, "--segments", "1000"},
             {"export", "dxf", "--diameter", diameter, "--depth", "10", "--segments", "1000"},
             {"export", "excel-text", "--diameter", diameter, "--fd", fd, "--segments", "1000"},
         }) {
        SCOPED_TRACE(Joined(args, 40));
        const CliRun run = RunCli(args, options);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(run.out.empty());
    }
}

TEST_F(CliFiles, CannotWriteSaysWhyAndShowsTheNameEscaped) {
    std::filesystem::create_directory(folder / "taken");
    struct Case {
        std::string path;
        std::string shown;
        std::string reason;
    };
    const std::string f = folder.string();
    const Case cases[] = {
        {f + "/missing/dish\n.dxf", f + "/missing/dish\\n.dxf", "No such file or directory"},
        {f + "/missing/a\tb\x1b[2J\\c", f + "/missing/a\\tb\\x1b[2J\\\\c",
         "No such file or directory"},
        {f + "/taken", f + "/taken", "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const CliRun run =
            RunCli({"export", "dxf", "--diameter", "48", "--depth", "6", "-o", c.path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "quorvane-cli: cannot write " + c.shown + ": " + c.reason + "\n");
    }
}

// "-o -" is standard output, as for most tools; no file named "-" appears.
TEST_F(CliFiles, ADashIsStandardOutput) {
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"report", "--diameter", "100", "--depth", "10"},
             {"export", "dxf", "--diameter", "48", "--depth", "6"},
             {"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--units", "mm"},
         }) {
        SCOPED_TRACE(Joined(args, 40));
        std::vector<std::string> dashed = args;
        dashed.insert(dashed.end(), {"-o", "-"});
        std::vector<std::string> toFile = args;
        toFile.insert(toFile.end(), {"-o", "file"});
        const CliRun run = RunCli(dashed);
        EXPECT_EQ(run.status, 0);
        ASSERT_EQ(RunCli(toFile).status, 0);
        EXPECT_EQ(run.out, ReadBytes(folder / "file"));
        EXPECT_FALSE(std::filesystem::exists(folder / "-"));
    }
    std::filesystem::current_path(here);
}

TEST(CliOutput, TheReportUsageShowsItsOutputOption) {
    const CliRun run = RunCli({"report", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
              "usage: quorvane-cli [--decimal-separator C] report --diameter T "
              "(--depth T | --fd T) [--segments N] [--format text|json] [-o FILE]\n");
}
