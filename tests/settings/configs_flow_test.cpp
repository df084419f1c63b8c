// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading and saving configs.txt as the main window's load and unload do:
// where the file lives and which boxes the user sees.
#include <gtest/gtest.h>

#include <QDir>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "flows/AppState.h"
#include "flows/ConfigsFlows.h"
#include "platform/ScriptedPlatform.h"
#include "settings/FileIntoString.h"
#include "settings_test_support.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

QString SettingsBox(const char* procedure, int number, const char* description) {
    return QString("Error in Sub %1 \r\nError Number %2\r\nError %3")
        .arg(procedure)
        .arg(number)
        .arg(description);
}

// A portable copy's folder (it carries the marker) and the user's folder.
struct Folders {
    Folders() { WriteBytes(program / kPortableMarkerName, ""); }
    ScratchFolder program, user;
    ConfigsFolders Get() const { return {Q(program.path()), Q(user.path() / "sub" / "Quorvane")}; }
};

} // namespace

TEST(SettingsConfigsFlow, NoFileKeepsTheDefaultsSilentlyAndExitWritesThem) {
    ScriptedPlatform platform;
    Folders f;
    AppState state;
    LoadConfigs(state, f.Get());
    EXPECT_EQ(state.foregroundColor, kDefaultForegroundColor);
    EXPECT_EQ(state.backgroundColor, kDefaultBackgroundColor);
    SaveConfigs(state, f.Get());
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(ReadBytes(f.program / "configs.txt"),
              ReadBytes(SettingsDataPath("configs_defaults.txt")));
    EXPECT_FALSE(std::filesystem::exists(f.user.path() / "sub"));
}

TEST(SettingsConfigsFlow, LoadTakesWhatTheFileHoldsAndShowsItsBoxOnFailure) {
    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t foreground, background;
        QString box; // empty: no box
    };
    const Case cases[] = {
        {"red on green", "255\r\n65280\r\n", 255, 65280, {}},
        {"blanks and extra lines", "  255 \r\n 65280\r\n 1\r\nnotes\r\n", 255, 65280, {}},
        {"one line", "255", 255, kDefaultBackgroundColor,
         SettingsBox("LoadConfigs", 9, "Subscript out of range")},
        {"empty", "", kDefaultForegroundColor, kDefaultBackgroundColor,
         SettingsBox("LoadConfigs", 9, "Subscript out of range")},
        {"beyond 32 bits", "12582912\r\n4294967296\r\n", 12582912, kDefaultBackgroundColor,
         SettingsBox("LoadConfigs", 6, "Overflow")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        Folders f;
        WriteBytes(f.program / "configs.txt", c.bytes);
        AppState state;
        LoadConfigs(state, f.Get());
        EXPECT_EQ(state.foregroundColor, c.foreground);
        EXPECT_EQ(state.backgroundColor, c.background);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(platform.boxes.empty());
        } else {
            ASSERT_EQ(platform.boxes.size(), 1u);
            EXPECT_EQ(platform.boxes[0].text, c.box);
            EXPECT_EQ(platform.boxes[0].caption, ""); // the application title
            EXPECT_EQ(platform.boxes[0].buttons, BoxButtons::Ok);
        }
    }
}

// A file that cannot be read shows its error box and nothing more: the empty
// text that reading left is no second fault to report.
TEST(SettingsConfigsFlow, AFileThatCannotBeReadShowsOneBox) {
    ScriptedPlatform platform;
    Folders f;
    WriteBytes(f.program / "configs.txt", "");
    ASSERT_EQ(::truncate((f.program / "configs.txt").c_str(), off_t(kMaxReadFileBytes) + 1), 0);
    AppState state;
    LoadConfigs(state, f.Get());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].caption, "Error");
    EXPECT_EQ(platform.boxes[0].text, ErrorBoxText("75", "Path/File access error"));
    EXPECT_EQ(state.foregroundColor, kDefaultForegroundColor);
}

// Something named configs.txt that is no readable file is passed over:
// the next place's file is read, without a box, and the colours save.
TEST(SettingsConfigsFlow, NamesThatAreNoReadableFileArePassedOver) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); }},
        {"pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"unreadable file",
         [](const auto& p) {
             WriteBytes(p, "3\r\n4\r\n");
             ::chmod(p.c_str(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "unreadable file" && ::geteuid() == 0)
            continue; // root reads every file
        ScriptedPlatform platform;
        Folders f;
        std::filesystem::create_directories(f.user / "sub" / "Quorvane");
        WriteBytes(f.user / "sub" / "Quorvane" / "configs.txt", "1\r\n2\r\n");
        c.make(f.program / "configs.txt");
        AppState state;
        LoadConfigs(state, f.Get());
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(state.foregroundColor, 1);
        EXPECT_EQ(state.backgroundColor, 2);
    }
}

// Only a portable copy keeps its settings beside itself; an installed
// program (no marker) writes the user's folder, even where it could write
// its own (as root can /usr/bin), and still reads a preset file there.
TEST(SettingsConfigsFlow, OnlyAPortableCopyWritesBesideItself) {
    ScriptedPlatform platform;
    ScratchFolder installed, user;
    const ConfigsFolders folders{Q(installed.path()), Q(user.path())};
    AppState state;
    state.foregroundColor = 255;
    SaveConfigs(state, folders);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(ReadBytes(user / "configs.txt").substr(0, 6), " 255\r\n");
    EXPECT_FALSE(std::filesystem::exists(installed / "configs.txt"));

    // A preset file beside an installed program is read when the user has
    // none, and never written.
    std::filesystem::remove(user / "configs.txt");
    WriteBytes(installed / "configs.txt", "7\r\n8\r\n");
    if (::chown(installed.path().c_str(), 0, 0) == 0) { // root's folder, as /usr/bin
        AppState preset;
        LoadConfigs(preset, folders);
        EXPECT_EQ(preset.foregroundColor, 7);
        SaveConfigs(state, folders);
        EXPECT_EQ(ReadBytes(installed / "configs.txt"), "7\r\n8\r\n");
        EXPECT_EQ(ReadBytes(user / "configs.txt").substr(0, 6), " 255\r\n");
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(SettingsConfigsFlow, WhatMarksAPortableCopy) {
    struct Case {
        const char* what;
        bool marker, configs;
        uid_t owner; // of the folder
        bool portable;
    };
    const Case cases[] = {
        {"nothing beside the program", false, false, 1000, false},
        {"the marker", true, false, 0, true},
        {"a configs.txt in a folder of a user's own", false, true, 1000, true},
        {"a configs.txt in root's folder (/usr/bin)", false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder program;
        if (c.marker)
            WriteBytes(program / kPortableMarkerName, "");
        if (c.configs)
            WriteBytes(program / "configs.txt", "1\r\n2\r\n");
        if (::chown(program.path().c_str(), c.owner, c.owner) != 0) {
            struct stat st {};
            ::stat(program.path().c_str(), &st);
            if ((st.st_uid == 0) != (c.owner == 0))
                continue; // only root gives folders away
        }
        EXPECT_EQ(IsPortableCopy(Q(program.path())), c.portable);
    }
    EXPECT_FALSE(IsPortableCopy(QString()));
}

TEST(SettingsConfigsFlow, AProgramFolderThatCannotBeWrittenSendsTheFileToTheUserFolder) {
    ScriptedPlatform platform;
    Folders f;
    WriteBytes(f.program / "file", "");
    ConfigsFolders folders{Q(f.program / "file" / "bin"), Q(f.user.path() / "a" / "b")};
    AppState state;
    state.foregroundColor = 255;
    state.backgroundColor = 65280;
    SaveConfigs(state, folders);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(ReadBytes(f.user / "a" / "b" / "configs.txt"), " 255\r\n 65280\r\n");
    // The folder it made is the user's alone.
    EXPECT_EQ(std::filesystem::status(f.user / "a" / "b").permissions(),
              std::filesystem::perms::owner_all);

    AppState next;
    LoadConfigs(next, folders);
    EXPECT_EQ(next.foregroundColor, 255);
    EXPECT_EQ(next.backgroundColor, 65280);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(SettingsConfigsFlow, TheWritableProgramFolderComesFirst) {
    ScriptedPlatform platform;
    Folders f;
    std::filesystem::create_directories(f.user / "sub" / "Quorvane");
    WriteBytes(f.user / "sub" / "Quorvane" / "configs.txt", "1\r\n2\r\n");
    WriteBytes(f.program / "configs.txt", "3\r\n4\r\n");
    AppState state;
    LoadConfigs(state, f.Get());
    EXPECT_EQ(state.foregroundColor, 3);
    // A program folder that is no folder at all: the user's file.
    ConfigsFolders elsewhere{Q(f.program / "configs.txt"), f.Get().userFolder};
    LoadConfigs(state, elsewhere);
    EXPECT_EQ(state.foregroundColor, 1);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(SettingsConfigsFlow, SaveShowsItsBoxOnlyWhenNeitherFolderCanBeWritten) {
    ScriptedPlatform platform;
    Folders f;
    WriteBytes(f.program / "file", "");
    ConfigsFolders folders{Q(f.program / "file" / "bin"), Q(f.program / "file" / "config")};
    SaveConfigs(AppState{}, folders);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, SettingsBox("SaveConfigs", 76, "Path not found"));
    EXPECT_EQ(platform.boxes[0].caption, "");
}

// A portable copy's configs.txt that is a link the colours cannot be saved
// through: the link stays as it is, the colours go to the user's folder, and
// one box says where and why; the next start reads them from there.
TEST(SettingsConfigsFlow, ALinkedProgramFileIsNeverRemoved) {
    struct Case {
        const char* name;
        const char* target;
        const char* reason;
    };
    const Case cases[] = {
        {"to a device", "/dev/null", "Error 75 : Path/File access error)"},
        {"to nothing", "nowhere/configs.txt",
         "Error 75 : Path/File access error (a symbolic link to a file that does not exist))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        Folders f;
        std::filesystem::create_symlink(c.target, f.program / "configs.txt");
        AppState state;
        state.foregroundColor = 255;
        SaveConfigs(state, f.Get());
        EXPECT_TRUE(std::filesystem::is_symlink(f.program / "configs.txt"));
        EXPECT_EQ(std::filesystem::read_symlink(f.program / "configs.txt"), c.target);
        EXPECT_FALSE(std::filesystem::exists(f.program / "nowhere"));
        const auto kept = f.user / "sub" / "Quorvane" / "configs.txt";
        EXPECT_EQ(ReadBytes(kept), " 255\r\n-2147483639\r\n");
        ASSERT_EQ(platform.boxes.size(), 1u);
        const QString text = platform.boxes[0].text;
        EXPECT_TRUE(text.startsWith("The settings cannot be kept in " +
                                    Q(f.program / "configs.txt") + ": it is a symbolic link"))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString(c.reason))) << text.toStdString();
        EXPECT_TRUE(text.endsWith("They are kept in " + Q(kept) + ".")) << text.toStdString();

        AppState next;
        LoadConfigs(next, f.Get());
        EXPECT_EQ(next.foregroundColor, 255);
        EXPECT_EQ(platform.boxes.size(), 1u);
    }
}

// At start the program removes what a killed save of its settings left:
// its own temporary files, old enough that no save is still writing them,
// regular files of the user's; nothing else.
TEST(SettingsConfigsFlow, StartRemovesStaleTemporariesOfKilledSaves) {
    ScriptedPlatform platform;
    Folders f;
    const auto user = f.user / "sub" / "Quorvane";
    std::filesystem::create_directories(user);
    struct Case {
        std::filesystem::path path;
        bool old;
        bool removed;
    };
    const std::string stale = ".quorvane-0123456789abcdef.tmp";
    const Case cases[] = {
        {user / stale, true, true},
        {f.program / ".quorvane-fedcba9876543210.tmp", true, true},
        {user / ".quorvane-1111111111111111.tmp", false, false}, // a save under way
        {user / ".quorvane-12345.tmp", true, false},             // not a name of ours
        {user / "notes.tmp", true, false},
        {user / "configs.txt", true, false},
    };
    for (const Case& c : cases) {
        WriteBytes(c.path, "partial");
        if (c.old) {
            const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, c.path.c_str(), times, 0), 0);
        }
    }
    // A link named like ours is not followed, and not removed either.
    WriteBytes(f.user / "victim.txt", "keep");
    std::filesystem::create_symlink(f.user / "victim.txt", user / ".quorvane-2222222222222222.tmp");
    EXPECT_EQ(RemoveStaleSettingsTemporaries(f.Get()), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        EXPECT_EQ(std::filesystem::exists(c.path), !c.removed);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(user / ".quorvane-2222222222222222.tmp"));
    EXPECT_EQ(ReadBytes(f.user / "victim.txt"), "keep");
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(SettingsConfigsFlow, TheToolsChoicesLiveBesideTheColours) {
    ScriptedPlatform platform;
    Folders f;
    AppState state;
    state.toolChoices = {{"unit", "in"}, {"templates.kerf", "3\tmm"}};
    SaveToolChoices(state, f.Get());
    EXPECT_EQ(ReadBytes(f.program / "tools.txt"), "templates.kerf\t3\tmm\r\nunit\tin\r\n");
    AppState next;
    LoadToolChoices(next, f.Get());
    EXPECT_EQ(next.toolChoices, state.toolChoices);
    // A file that is no file, or holds nothing sound, leaves the defaults
    // and shows no box.
    std::filesystem::remove(f.program / "tools.txt");
    std::filesystem::create_directory(f.program / "tools.txt");
    AppState none;
    LoadToolChoices(none, f.Get());
    EXPECT_TRUE(none.toolChoices.empty());
    SaveToolChoices(state, f.Get()); // goes to the user's folder instead
    EXPECT_EQ(ReadBytes(f.user.path() / "sub" / "Quorvane" / "tools.txt"),
              "templates.kerf\t3\tmm\r\nunit\tin\r\n");
    EXPECT_TRUE(platform.boxes.empty());
}
