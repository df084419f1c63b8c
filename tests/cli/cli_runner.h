#pragma once
// Runs quorvane-cli as a user would and captures what it wrote.
#include <string>
#include <vector>

namespace quorvane::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command line tool with these arguments (no shell involved) in the
// C locale unless `locale` names another.
CliRun RunCli(const std::vector<std::string>& args, const std::string& locale = "C");

std::string TestDataPath(const std::string& relative);

} // namespace quorvane::test
