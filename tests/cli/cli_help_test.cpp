// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-cli --help and the manual page: every command described with an
// example that works, and both naming the same options.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "cli_runner.h"
#include "test_support.h"

using namespace quorvane::test;

namespace {

struct HelpEntry {
    std::string command;
    std::string text; // the usage line and the indented lines below it
    std::string example;
};

// The commands of the help text, each with its lines.
std::vector<HelpEntry> HelpEntries(const std::string& help) {
    const std::string head = "  quorvane-cli [--decimal-separator C] ";
    std::vector<HelpEntry> entries;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(head, 0) == 0) {
            const std::string rest = line.substr(head.size());
            entries.push_back({rest.substr(0, rest.find(' ')), rest + "\n", ""});
        } else if (!entries.empty() && line.rfind("      ", 0) == 0) {
            entries.back().text += line + "\n";
            const std::string example = "      Example: ";
            if (line.rfind(example, 0) == 0)
                entries.back().example = line.substr(example.size());
        }
    }
    return entries;
}

// The options a text names ("--word" and "-o"), less the global ones.
std::set<std::string> OptionsIn(const std::string& text) {
    static const std::regex option("(^|[ \\[(|])(--[a-z][a-z-]*|-o)\\b");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        found.insert((*it)[2]);
    found.erase("--decimal-separator");
    return found;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The manual page's source without its font changes and with its escapes of
// '-' undone.
std::string ManualText() {
    std::string page = ReadBytes(QUORVANE_CLI_MANUAL);
    auto erase = [&page](const std::string& code, size_t keep) {
        for (size_t at; (at = page.find(code)) != std::string::npos;)
            page.erase(at, code.size() - keep);
    };
    for (const char* font : {"\\fB", "\\fI", "\\fR"})
        erase(font, 0);
    erase("\\-", 1);
    return page;
}

// The manual page's entry of a command: its ".B command" line up to the next
// entry or section.
std::string ManualEntry(const std::string& page, const std::string& command) {
    const size_t start = page.find("\n.B " + command + " ");
    if (start == std::string::npos)
        return "";
    const size_t end = std::min(page.find("\n.TP", start + 1), page.find("\n.SH", start + 1));
    return page.substr(start, end - start);
}

} // namespace

TEST(CliHelp, EveryCommandHasADescriptionAndAWorkingExample) {
    const auto entries = HelpEntries(RunCli({"--help"}).out);
    const std::set<std::string> expected = {"report",      "export",      "centred", "offset",
                                            "petals",      "ribs",        "horn",    "solar",
                                            "performance", "offset-dish", "pattern"};
    std::set<std::string> named;
    ScratchFolder folder;
    for (const auto& e : entries) {
        SCOPED_TRACE(e.command);
        named.insert(e.command);
        // A usage line, at least one line of description, the example.
        EXPECT_GE(std::count(e.text.begin(), e.text.end(), '\n'), 3) << e.text;
        auto words = Words(e.example);
        ASSERT_GE(words.size(), 2u);
        EXPECT_EQ(words[0], "quorvane-cli");
        EXPECT_EQ(words[1], e.command);
        words.erase(words.begin());
        // The example runs as it stands, its file going to the scratch folder.
        for (size_t i = 0; i + 1 < words.size(); ++i)
            if (words[i] == "-o")
                words[i + 1] = (folder / words[i + 1]).string();
        auto run = RunCli(words);
        EXPECT_EQ(run.status, 0) << e.example << "\n" << run.err;
        // The command's own --help shows the same entry.
        auto own = RunCli({e.command, "--help"});
        EXPECT_EQ(own.status, 0);
        EXPECT_EQ("  " + own.out.substr(std::string("usage: ").size()),
                  "  quorvane-cli [--decimal-separator C] " + e.text);
    }
    EXPECT_EQ(named, expected);
}

TEST(CliHelp, EveryOptionNamedIsAcceptedAndTheManualPageNamesTheSame) {
    const std::string page = ManualText();
    ScratchFolder folder;
    for (const auto& e : HelpEntries(RunCli({"--help"}).out)) {
        SCOPED_TRACE(e.command);
        const std::set<std::string> options = OptionsIn(e.text);
        EXPECT_TRUE(options.count("-o")) << "every command writes to a file with -o";
        for (const auto& option : options) {
            SCOPED_TRACE(option);
            auto run = RunCli({e.command, option, (folder / "out").string()});
            EXPECT_EQ(run.err.find("unknown option"), std::string::npos) << run.err;
        }
        const std::string entry = ManualEntry(page, e.command);
        ASSERT_FALSE(entry.empty()) << "no manual entry";
        const std::string synopsis = entry.substr(0, entry.find('\n', 1));
        EXPECT_EQ(OptionsIn(synopsis), options) << synopsis;
        EXPECT_NE(entry.find(e.example), std::string::npos) << "the manual's example differs";
    }
}

TEST(CliHelp, TheManualPageNamesEveryJsonKeyInOrder) {
    const std::string page = ManualText();
    const size_t section = page.find("\n.SH JSON OUTPUT\n");
    ASSERT_NE(section, std::string::npos);
    const std::string json = page.substr(section, page.find("\n.SH", section + 1) - section);
    const std::vector<std::string> commands[] = {
        {"report", "--diameter", "100", "--depth", "10"},
        {"centred", "--freq", "2450", "--diameter", "600", "--depth", "55", "--units", "mm"},
        {"offset", "--freq", "2750", "--large", "333", "--small", "222", "--depth", "11",
         "--deepest", "123", "--units", "mm"},
        {"petals", "--diameter", "1000", "--fd", "0.4", "--count", "12"},
        {"ribs", "--diameter", "1000", "--fd", "0.4"},
        {"performance", "--diameter", "1000", "--fd", "0.4", "--freq", "2442", "--rms", "1"},
        {"horn", "--freq", "2442", "--can-diameter", "90"},
        {"solar", "--diameter", "1000", "--fd", "0.4", "--facet", "50"},
        {"offset-dish", "--width", "1200", "--height", "1500", "--depth", "90", "--deepest",
         "682.5", "--freq", "10000"},
        {"pattern", "--diameter", "600", "--fd", "0.4", "--freq", "10368", "--to-angle", "5"},
    };
    static const std::regex snakeCase("[a-z][a-z0-9]*(_[a-z0-9]+)*");
    for (auto args : commands) {
        SCOPED_TRACE(args[0]);
        const size_t at = json.find("\n.B " + args[0] + "\n");
        ASSERT_NE(at, std::string::npos) << "no entry";
        const std::string entry = json.substr(at + 1, json.find("\n.TP", at + 1) - at - 1);
        args.insert(args.end(), {"--format", "json"});
        auto run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto object = nlohmann::ordered_json::parse(run.out);
        size_t from = 0;
        for (const auto& [key, value] : object.items()) {
            EXPECT_TRUE(std::regex_match(key, snakeCase)) << key;
            // The key as a whole word, after the one before it.
            const std::regex word("(^|[^a-z0-9_])" + key + "($|[^a-z0-9_])");
            std::smatch m;
            const std::string rest = entry.substr(from);
            if (!std::regex_search(rest, m, word)) {
                ADD_FAILURE() << key << " is not named (in its place) in the manual page";
                continue;
            }
            from += static_cast<size_t>(m.position(0) + m.length(0)) - 1;
        }
    }
}
