#pragma once
// Byte-exact comparison with a golden file; a failure names the first
// differing byte, its line, and the two lines there.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace quorvane::test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string ExportDataPath(const std::string& name) {
    return std::string(QUORVANE_EXPORT_TEST_DATA) + "/" + name;
}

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

inline std::string LineAt(const std::string& bytes, size_t offset) {
    size_t begin = bytes.rfind('\n', offset == 0 ? 0 : offset - 1);
    begin = (begin == std::string::npos || offset == 0) ? 0 : begin + 1;
    size_t end = bytes.find('\n', offset);
    return Visible(
        bytes.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin));
}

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
           << " and " << expected.size() << "\n  actual:   \"" << LineAt(actual, i)
           << "\"\n  expected: \"" << LineAt(expected, i) << "\"";
}

} // namespace quorvane::test
