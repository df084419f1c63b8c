// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli_runner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace quorvane::test {

namespace {
std::string Slurp(int fd) {
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    return out;
}
} // namespace

CliRun RunCli(const std::vector<std::string>& args, const std::string& locale) {
    CliRunOptions options;
    options.locale = locale;
    return RunCli(args, options);
}

CliRun RunCli(const std::vector<std::string>& args, const CliRunOptions& options) {
    char outName[] = "/tmp/quorvane-cli-out-XXXXXX";
    char errName[] = "/tmp/quorvane-cli-err-XXXXXX";
    int outFd = mkstemp(outName);
    int errFd = mkstemp(errName);
    CliRun run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(errFd, 2);
        switch (options.out) {
        case CliStdout::Captured:
            dup2(outFd, 1);
            break;
        case CliStdout::DevFull:
            dup2(open("/dev/full", O_WRONLY), 1);
            break;
        case CliStdout::Closed:
            close(1);
            break;
        }
        int nullFd = open("/dev/null", O_RDONLY);
        dup2(nullFd, 0);
        if (options.addressSpaceLimit) {
            const rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        setenv("LC_ALL", options.locale.c_str(), 1);
        std::vector<char*> argv;
        std::string path = QUORVANE_CLI_PATH;
        argv.push_back(path.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lseek(outFd, 0, SEEK_SET);
    lseek(errFd, 0, SEEK_SET);
    run.out = Slurp(outFd);
    run.err = Slurp(errFd);
    close(outFd);
    close(errFd);
    unlink(outName);
    unlink(errName);
    return run;
}

std::string TestDataPath(const std::string& relative) {
    return std::string(QUORVANE_TEST_DATA) + "/" + relative;
}

std::string Joined(const std::vector<std::string>& args, std::string::size_type wordLength) {
    std::string joined;
    for (const auto& a : args) {
        joined += a.substr(0, wordLength);
        joined += ' ';
    }
    return joined;
}

::testing::AssertionResult PythonReadsJson(const std::string& bytes) {
    ScratchFolder folder;
    const auto path = folder / "out.json";
    WriteBytes(path, bytes);
    const std::string command =
        "/usr/bin/python3 -m json.tool '" + path.string() + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "python3 -m json.tool refuses:\n" << bytes;
}

} // namespace quorvane::test
