// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli export inputs: the bytes the window's "Save Input Values"
// writes after the first Calculate of a fresh window.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "settings_test_support.h"

using namespace quorvane::test;

namespace {

struct CliRun {
    int status = -1;
    std::string out;
};

// Arguments are single-quoted for the shell; none of them holds a quote.
CliRun RunCli(const std::vector<std::string>& args) {
    std::string command = std::string("LC_ALL=C '") + QUORVANE_CLI_PATH + "'";
    for (const auto& a : args)
        command += " '" + a + "'";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

} // namespace

TEST(SettingsCli, ExportInputsWritesTheInputValuesFile) {
    const std::string golden = ReadBytes(SettingsDataPath("inputs_48_12_16.txt"));
    CliRun run = RunCli({"export", "inputs", "--diameter", " 48 ", "--depth", "12"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, golden);

    ScratchFolder dir;
    run = RunCli({"export", "inputs", "--diameter", "48", "--depth", "12", "--segments", "16", "-o",
                  (dir / "in").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(dir / "in"), golden);

    // The texts as the Calculate left them: the rounded diameter, the f/D as
    // typed, the segment count the calculation used.
    run = RunCli({"export", "inputs", "--diameter", "100.5", "--fd", "0.45", "--segments", "15"});
    EXPECT_EQ(run.out, "Diameter\t100\r\ndepth\t0.45\r\nSegments\t16\r\n");
    // A refused input writes nothing.
    run = RunCli({"export", "inputs", "--diameter", "abc", "--depth", "12"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
}
