// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// configs.txt and the input values files: the bytes written, what the
// readers take from a file, and how they fail.
#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/RuntimeError.h"
#include "settings/ConfigsFile.h"
#include "settings/FileIntoString.h"
#include "settings/InputValuesFile.h"
#include "settings/SafeSave.h"
#include "settings/ToolChoicesFile.h"
#include "settings_test_support.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {} // namespace

TEST(SettingsConfigsFile, WritesASignPositionBeforeEachNumber) {
    EXPECT_EQ(FormatConfigs(kDefaultForegroundColor, kDefaultBackgroundColor),
              ReadBytes(SettingsDataPath("configs_defaults.txt")));
    EXPECT_EQ(FormatConfigs(255, 65280), " 255\r\n 65280\r\n");
    EXPECT_EQ(FormatConfigs(0, -1), " 0\r\n-1\r\n");
    EXPECT_EQ(FormatConfigs(INT32_MAX, INT32_MIN), " 2147483647\r\n-2147483648\r\n");
}

TEST(SettingsConfigsFile, ReadsTwoLinesAndStopsAtTheFirstFailure) {
    constexpr std::int32_t kFg = kDefaultForegroundColor, kBg = kDefaultBackgroundColor;
    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t foreground, background;
        int error;
    };
    const Case cases[] = {
        {"defaults as written", " 12582912\r\n-2147483639\r\n", kFg, kBg, 0},
        {"red and green", "255\r\n65280\r\n", 255, 65280, 0},
        {"blanks and extra lines", "   255  \r\n 65280 \r\nextra\r\n\r\nmore", 255, 65280, 0},
        {"no line end after line 2", "1\r\n2", 1, 2, 0},
        {"32-bit limits", "-2147483648\r\n2147483647\r\n", INT32_MIN, INT32_MAX, 0},
        {"one line only", "255", 255, kBg, errors::kSubscriptOutOfRange},
        {"one line with its line end", "255\r\n", 255, kBg, errors::kTypeMismatch},
        {"empty file", "", kFg, kBg, errors::kSubscriptOutOfRange},
        {"beyond 32 bits", "4294967296\r\n1\r\n", kFg, kBg, errors::kOverflow},
        {"second beyond 32 bits", "7\r\n2147483648\r\n", 7, kBg, errors::kOverflow},
        {"not a number", "blue\r\n1\r\n", kFg, kBg, errors::kTypeMismatch},
        {"a tab is no blank", "\t255\r\n1\r\n", kFg, kBg, errors::kTypeMismatch},
        {"LF line ends make one line", "255\n65280\n", kFg, kBg, errors::kTypeMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t fg = kFg, bg = kBg;
        EXPECT_EQ(RuntimeErrorNumber([&] { ReadConfigs(c.bytes, fg, bg); }), c.error);
        EXPECT_EQ(fg, c.foreground);
        EXPECT_EQ(bg, c.background);
    }
}

TEST(SettingsInputValuesFile, WritesTrimmedValuesUnderFixedLabels) {
    EXPECT_EQ(FormatInputValuesFile(" 48 ", "12", "16"),
              ReadBytes(SettingsDataPath("inputs_48_12_16.txt")));
    // The offered name keeps the texts exactly as they stand in the boxes.
    EXPECT_EQ(DefaultInputValuesFileName(" 48 ", "12", "16"),
              "Parabola_Inputs_D_ 48 _d_12_S_16.txt");
    EXPECT_EQ(DefaultInputValuesFileName("48", "0.5", "16"), "Parabola_Inputs_D_48_d_0.5_S_16.txt");
    // Windows-1252 bytes, blanks only trimmed (a tab stays).
    EXPECT_EQ(FormatInputValuesFile("4\xC3\xA9", "\t12", ""),
              "Diameter\t4\xE9\r\ndepth\t\t12\r\nSegments\t\r\n");
}

TEST(SettingsInputValuesFile, ReadsValuesByPositionUntilALineFails) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> values; // handed over, in order
        int error;
    };
    const Case cases[] = {
        {"as written", "Diameter\t48\r\ndepth\t12\r\nSegments\t16\r\n", {"48", "12", "16"}, 0},
        {"labels ignored, values untrimmed", "x\t 48 \r\n\t\r\nSegs\t16", {" 48 ", "", "16"}, 0},
        {"extra tab fields",
         "Diameter\t48\tmore text\r\ndepth\t12\t\r\nSegments\t16\r\n",
         {"48", "12", "16"},
         0},
        {"lines after the third", "a\t1\r\nb\t2\r\nc\t3\r\nrubbish", {"1", "2", "3"}, 0},
        {"Windows-1252 text",
         "Diameter\t4\xE9\r\ndepth\t1\x80\r\nSegments\t16\r\n",
         {"4\xC3\xA9", "1\xE2\x82\xAC", "16"},
         0},
        {"LF line ends",
         "Diameter\t48\ndepth\t12\nSegments\t16\n",
         {"48\ndepth"},
         errors::kSubscriptOutOfRange},
        {"a line without a tab",
         "Diameter\t48\r\ndepth 12\r\nSegments\t16\r\n",
         {"48"},
         errors::kSubscriptOutOfRange},
        {"two lines", "Diameter\t48\r\ndepth\t12", {"48", "12"}, errors::kSubscriptOutOfRange},
        {"an empty third line",
         "Diameter\t48\r\ndepth\t12\r\n",
         {"48", "12"},
         errors::kSubscriptOutOfRange},
        {"empty file", "", {}, errors::kSubscriptOutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> got;
        int error = RuntimeErrorNumber([&] {
            ReadInputValues(c.bytes, [&](int k, std::string v) {
                EXPECT_EQ(k, static_cast<int>(got.size()));
                got.push_back(std::move(v));
            });
        });
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(got, c.values);
    }
}

TEST(SettingsFileIntoString, ReadsEveryByteOfTheFile) {
    ScratchFolder dir;
    std::string bytes("a\0b\r\n\xFF\x80 ", 8);
    bytes += std::string(200000, 'x'); // longer than one read
    WriteBytes(dir / "f.txt", bytes);
    EXPECT_EQ(ReadFileIntoString((dir / "f.txt").string()), bytes);
    WriteBytes(dir / "empty.txt", "");
    EXPECT_EQ(ReadFileIntoString((dir / "empty.txt").string()), "");
}

TEST(SettingsFileIntoString, ReadsFilesThatMayOnlyBeRead) {
    ScratchFolder dir;
    WriteBytes(dir / "ro.txt", "255\r\n");
    ::chmod((dir / "ro.txt").c_str(), 0444);
    EXPECT_EQ(ReadFileIntoString((dir / "ro.txt").string()), "255\r\n");
    // A file nobody may open for writing, the superuser included.
    EXPECT_EQ(ReadFileIntoString("/proc/version").rfind("Linux", 0), 0u);
}

TEST(SettingsFileIntoString, CreatesAMissingFileEmptyAndReportsWhatCannotBeRead) {
    ScratchFolder dir;
    EXPECT_EQ(ReadFileIntoString((dir / "new.txt").string()), "");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "new.txt"));
    EXPECT_EQ(std::filesystem::file_size(dir / "new.txt"), 0u);

    WriteBytes(dir / "plain", "x");
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {dir.path().string(), errors::kPathFileAccess},              // a folder
        {(dir / "plain" / "f.txt").string(), errors::kPathNotFound}, // below a file
        {(dir / "missing" / "f.txt").string(), errors::kPathNotFound},
        {"", errors::kBadFileName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RuntimeErrorNumber([&] { ReadFileIntoString(c.path); }), c.error);
        EXPECT_EQ(RuntimeErrorNumber([&] { SaveFile(c.path, "1"); }), c.error);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(SettingsFileIntoString, WriteReplacesTheWholeFile) {
    ScratchFolder dir;
    WriteBytes(dir / "c.txt", std::string(100, 'z'));
    SaveFile((dir / "c.txt").string(), " 1\r\n 2\r\n");
    EXPECT_EQ(ReadBytes(dir / "c.txt"), " 1\r\n 2\r\n");
}

namespace {

std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

// The save replaces the file as a whole: a new inode renamed over the old
// one, so that nothing ever sees half a file. What the user set up around
// the file stays: its permissions, and a link that names it.
TEST(SettingsSafeSave, ReplacesTheFileAndKeepsWhatSurroundsIt) {
    ScratchFolder dir;
    WriteBytes(dir / "kept.txt", "old");
    ::chmod((dir / "kept.txt").c_str(), 0640);
    std::filesystem::create_directory(dir / "elsewhere");
    WriteBytes(dir / "elsewhere" / "real.txt", "old");
    std::filesystem::create_symlink("elsewhere/real.txt", dir / "link.txt");

    SaveFile((dir / "kept.txt").string(), "new");
    SaveFile((dir / "link.txt").string(), "through the link");
    SaveFile((dir / "fresh.txt").string(), "");

    EXPECT_EQ(ReadBytes(dir / "kept.txt"), "new");
    EXPECT_EQ(ModeOf(dir / "kept.txt"), 0640u);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadBytes(dir / "elsewhere" / "real.txt"), "through the link");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "fresh.txt"));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir / "fresh.txt"), 0666u & ~mask);
    // No temporary file is left behind anywhere.
    EXPECT_EQ(Entries(dir.path()),
              (std::vector<std::string>{"elsewhere", "fresh.txt", "kept.txt", "link.txt"}));
    EXPECT_EQ(Entries(dir / "elsewhere"), std::vector<std::string>{"real.txt"});
}

// A target that is no regular file is refused before anything is opened:
// writing into a pipe blocks until someone reads, a device is no file to
// keep, and a folder cannot be replaced. The reader end of the pipe is held
// open here so that a save that did open it would return, not hang.
TEST(SettingsSafeSave, RefusesTargetsThatAreNoRegularFile) {
    ScratchFolder dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const int reader = ::open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink("/dev/null", dir / "to-device");
    for (const std::string name : {"pipe", "folder", "to-device"}) {
        SCOPED_TRACE(name);
        const auto failure = TrySaveFile((dir / name).string(), "bytes");
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->notRegularFile);
        EXPECT_EQ(SaveFailureReason(*failure), "not a regular file");
        EXPECT_EQ(RuntimeErrorNumber([&] { SaveFile((dir / name).string(), "bytes"); }),
                  errors::kPathFileAccess);
    }
    char buffer[8];
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 0) << "the pipe received bytes";
    ::close(reader);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "to-device"));
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"folder", "pipe", "to-device"}));
}

TEST(SettingsFileIntoString, RefusesFilesLargerThanAnySettingsFile) {
    ScratchFolder dir;
    struct Case {
        const char* name;
        off_t size;
        int error; // 0: read whole
    };
    const Case cases[] = {
        {"exactly the limit", off_t(kMaxReadFileBytes), 0},
        {"one byte more", off_t(kMaxReadFileBytes) + 1, errors::kPathFileAccess},
        {"three gigabytes", off_t(3) << 30, errors::kPathFileAccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / c.name;
        WriteBytes(path, "");
        ASSERT_EQ(::truncate(path.c_str(), c.size), 0); // sparse: costs no disk
        std::string got;
        EXPECT_EQ(RuntimeErrorNumber([&] { got = ReadFileIntoString(path.string()); }), c.error);
        EXPECT_EQ(got.size(), c.error ? 0u : size_t(c.size));
    }
}

// Creating the missing file never follows a link that points nowhere: the
// link's target is not created.
TEST(SettingsFileIntoString, NeverCreatesTheTargetOfADanglingLink) {
    ScratchFolder dir;
    std::filesystem::create_symlink(dir / "nowhere.txt", dir / "link.txt");
    EXPECT_EQ(RuntimeErrorNumber([&] { ReadFileIntoString((dir / "link.txt").string()); }),
              errors::kPathFileAccess);
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
}

TEST(SettingsToolChoicesFile, WritesKeyTabValueLinesAndReadsThemBack) {
    const ToolChoices choices = {{"unit", "in"},
                                 {"templates.kerf", "0,5\tcm"},
                                 {"templates.rings", "200 350"},
                                 {"performance.feed", "taper"}};
    const std::string bytes = FormatToolChoices(choices);
    EXPECT_EQ(bytes, "performance.feed\ttaper\r\ntemplates.kerf\t0,5\tcm\r\n"
                     "templates.rings\t200 350\r\nunit\tin\r\n");
    EXPECT_EQ(ReadToolChoices(bytes), choices);
}

TEST(SettingsToolChoicesFile, ADamagedFileCostsOnlyItsDamagedLines) {
    struct Case {
        const char* name;
        std::string bytes;
        ToolChoices read;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"no tab", "unit in\r\nunit2\tcm\r\n", {{"unit2", "cm"}}},
        {"bad key", "un it\tin\r\n\tmm\r\nunit\tm\r\n", {{"unit", "m"}}},
        {"control character", std::string("unit\tm\x01\r\nkerf\t3\tmm"), {{"kerf", "3\tmm"}}},
        {"bare LF and a later line wins", "unit\tmm\nunit\tcm\n", {{"unit", "cm"}}},
        {"value too long", "unit\t" + std::string(5000, '9') + "\r\n", {}},
        {"Windows-1252", "note\t\xb0\r\n", {{"note", "\u00b0"}}},
        {"binary", std::string("\0\xff\t\r\n\t", 6), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadToolChoices(c.bytes), c.read);
    }
}
