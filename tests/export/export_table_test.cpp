// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The export table: its rows, and the command line's manual page, which the
// build fills with the rows' names (the bash completion asks the program).
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "export/ExportFormats.h"
#include "export_test_data.h"

using namespace quorvane;
using quorvane::test::ReadBytes;

namespace {

std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    for (const ExportRow& row : ExportTable())
        names.push_back(row.commandName);
    return names;
}

std::vector<std::string> Words(const std::string& text, const std::regex& word) {
    std::vector<std::string> words;
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it)
        words.push_back((*it)[1].str());
    return words;
}

TEST(ExportTable, TheBuiltManualPageListsEveryFormatInTableOrder) {
    const std::string page = ReadBytes(QUORVANE_CLI_MANUAL_PAGE);
    // "\fIFORMAT\fR is one of \fBtext\fR, \fBexcel\-text\fR, ... ."
    std::smatch list;
    ASSERT_TRUE(std::regex_search(page, list, std::regex(R"(FORMAT\\fR is one of ([^.]*)\.)")));
    std::vector<std::string> names;
    for (std::string name : Words(list[1].str(), std::regex(R"(\\fB([^\\]*(?:\\-[^\\]*)*)\\fR)"))) {
        for (size_t at; (at = name.find("\\-")) != std::string::npos;)
            name.erase(at, 1);
        names.push_back(name);
    }
    EXPECT_EQ(names, TableNames());
}

// Each row can be told apart by the command line, by the menu and by the
// program, and names a writer and a default name.
TEST(ExportTable, RowsAreDistinctAndComplete) {
    std::set<std::string> commandNames, menuNames;
    std::set<int> ids, places;
    for (const ExportRow& row : ExportTable()) {
        SCOPED_TRACE(row.commandName);
        EXPECT_TRUE(commandNames.insert(row.commandName).second);
        EXPECT_TRUE(menuNames.insert(row.menuName).second);
        EXPECT_TRUE(ids.insert(static_cast<int>(row.id)).second);
        if (row.menuPlace > 0) {
            EXPECT_TRUE(places.insert(row.menuPlace).second);
        }
        EXPECT_NE(row.write, nullptr);
        EXPECT_NE(row.defaultName, nullptr);
        EXPECT_EQ(&ExportRowFor(row.id), &row);
        EXPECT_EQ(ExportRowNamed(row.commandName), &row);
        // The menu text names the file's type: "(.txt)" for "_acad.txt".
        const std::string extension = row.extension;
        const std::string type = "(" + extension.substr(extension.rfind('.')) + ")";
        EXPECT_NE(std::string(row.menuText).find(type), std::string::npos);
    }
    EXPECT_EQ(ExportRowNamed("svg"), nullptr);
}

} // namespace
