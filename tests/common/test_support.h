// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What tests of every folder share: files as bytes, a byte comparison that
// says where two files part, lines of a text, checks of the program's
// run-time error, and a scratch folder.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/RuntimeError.h"

namespace quorvane::test {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The pieces of a text between its CR LF line ends; the text after the last
// one is a piece too (empty when the text ends with one).
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return lines;
}

// The text with CR, LF and tab written as \r, \n and \t.
inline std::string Visible(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

namespace detail {

inline std::string LineAt(const std::string& bytes, size_t offset) {
    size_t begin = bytes.rfind('\n', offset == 0 ? 0 : offset - 1);
    begin = (begin == std::string::npos || offset == 0) ? 0 : begin + 1;
    size_t end = bytes.find('\n', offset);
    return Visible(
        bytes.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin));
}

} // namespace detail

// Byte-exact comparison; a failure names the first differing byte, its line,
// and the two lines there.
inline ::testing::AssertionResult SameBytes(const std::string& actual,
                                            const std::string& expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    size_t line = 1;
    for (size_t k = 0; k < i && k < expected.size(); ++k)
        if (expected[k] == '\n')
            ++line;
    return ::testing::AssertionFailure()
           << "bytes differ at offset " << i << " (line " << line << "), sizes " << actual.size()
           << " and " << expected.size() << "\n  actual:   \"" << detail::LineAt(actual, i)
           << "\"\n  expected: \"" << detail::LineAt(expected, i) << "\"";
}

// The number of the run-time error `step` raises; 0 when it returns.
template <class Step> int RuntimeErrorNumber(Step&& step) {
    try {
        step();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// Runs `step`, which must raise the run-time error `number`. Returns the
// error for further checks, or nothing (after a failure) when it raised no
// error or another one.
template <class Step> std::optional<RuntimeError> ExpectRuntimeError(int number, Step&& step) {
    try {
        step();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), number) << e.Description();
        if (e.Number() == number)
            return e;
        return std::nullopt;
    }
    ADD_FAILURE() << "no run-time error, expected error " << number;
    return std::nullopt;
}

// A fresh, empty folder removed again at the end of the test.
class ScratchFolder {
public:
    ScratchFolder() {
        static int counter = 0;
        path_ =
            std::filesystem::temp_directory_path() /
            ("quorvane-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace quorvane::test
