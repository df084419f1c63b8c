// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs quorvane-cli as a user would and captures what it wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Where the tool's standard output goes.
enum class CliStdout { Captured, DevFull, Closed };

struct CliRunOptions {
    std::string locale = "C";
    CliStdout out = CliStdout::Captured;
    // The most address space the tool may take (setrlimit), 0 for no limit.
    unsigned long long addressSpaceLimit = 0;
};

// Runs the command line tool with these arguments (no shell involved) in the
// C locale unless `locale` names another.
CliRun RunCli(const std::vector<std::string>& args, const std::string& locale = "C");
CliRun RunCli(const std::vector<std::string>& args, const CliRunOptions& options);

std::string TestDataPath(const std::string& relative);

// The arguments as one line for a test's trace, each word cut to `wordLength`
// characters.
std::string Joined(const std::vector<std::string>& args,
                   std::string::size_type wordLength = std::string::npos);

// Python's own JSON module (/usr/bin/python3 -m json.tool) reads the bytes as
// one JSON document.
::testing::AssertionResult PythonReadsJson(const std::string& bytes);

} // namespace quorvane::test
