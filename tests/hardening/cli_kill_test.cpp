// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli killed while it saves: INT, TERM and HUP remove the
// temporary file of the save, the target never appears half written, and
// the program still ends as the signal asks.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "test_support.h"

using namespace quorvane::test;

namespace {

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(HardeningCliKill, ASignalDuringASaveLeavesNoTemporaryFile) {
    struct Case {
        const char* name;
        int signal;
    };
    const Case cases[] = {{"INT", SIGINT}, {"TERM", SIGTERM}, {"HUP", SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        WriteBytes(folder / "dish.dxf", "the previous dish\r\n");
        const std::string target = (folder / "dish.dxf").string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("LD_PRELOAD", QUORVANE_STOP_IN_FSYNC, 1);
            // The sanitizer's run-time library would rather come first.
            const char* asan = std::getenv("ASAN_OPTIONS");
            const std::string options =
                std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0";
            ::setenv("ASAN_OPTIONS", options.c_str(), 1);
            // Signals the test's own runner ignores must reach the tool.
            for (int s : {SIGINT, SIGTERM, SIGHUP})
                std::signal(s, SIG_DFL);
            std::string path = QUORVANE_CLI_PATH;
            std::vector<std::string> args = {path,      "export", "dxf", "--diameter", "48",
                                             "--depth", "6",      "-o",  target};
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(path.c_str(), argv.data());
            ::_exit(127);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the save never reached its flush";
        EXPECT_EQ(Entries(folder.path()).size(), 2u) << "the temporary file is there";
        ::kill(pid, c.signal);
        ::kill(pid, SIGCONT);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"dish.dxf"});
        EXPECT_EQ(ReadBytes(folder / "dish.dxf"), "the previous dish\r\n");
    }
}
