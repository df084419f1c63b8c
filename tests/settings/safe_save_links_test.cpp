// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A save through a symbolic link that names nothing: refused before anything
// is written, so that a planted link can never make a save create a file
// wherever it points.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RuntimeError.h"
#include "settings/SafeSave.h"
#include "settings_test_support.h"

using namespace quorvane;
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

TEST(SettingsSafeSave, RefusesALinkToNothingWithErrorSeventyFiveAndItsReason) {
    ScratchFolder dir;
    struct Case {
        const char* link;
        std::filesystem::path target;
        std::filesystem::path wouldBeCreated;
    };
    const Case cases[] = {
        {"absolute", dir / "nowhere.txt", dir / "nowhere.txt"},
        {"relative", "relative.txt", dir / "relative.txt"},
        {"into a missing folder", dir / "missing" / "file.txt", dir / "missing"},
        {"chain", "absolute", dir / "nowhere.txt"},
    };
    for (const Case& c : cases)
        std::filesystem::create_symlink(c.target, dir / c.link);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string path = (dir / c.link).string();
        const auto failure = TrySaveFile(path, "bytes");
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->danglingLink);
        EXPECT_EQ(SaveFailureReason(*failure), "a symbolic link to a file that does not exist");
        for (const bool nameTheReason : {false, true}) {
            try {
                SaveFile(path, "bytes", nameTheReason);
                ADD_FAILURE() << "saved through a link to nothing";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.Number(), errors::kPathFileAccess);
                EXPECT_EQ(e.Description(), "Path/File access error (a symbolic link to a file "
                                           "that does not exist)");
            }
        }
        EXPECT_FALSE(std::filesystem::exists(c.wouldBeCreated));
        EXPECT_TRUE(std::filesystem::is_symlink(dir / c.link));
    }
    EXPECT_EQ(Entries(dir.path()),
              (std::vector<std::string>{"absolute", "chain", "into a missing folder", "relative"}));
}
