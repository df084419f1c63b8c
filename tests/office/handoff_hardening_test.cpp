// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spreadsheet hand-off where another user could reach it or the
// application does not answer: a folder of the program's own, files created
// fresh, a start check that neither freezes the window nor fails without a
// reason, and sheet names that always fit.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/RuntimeError.h"
#include "office/CalcHandOff.h"
#include "office/CalcSpreadsheet.h"
#include "office/ScriptedSpreadsheet.h"
#include "office/SpreadsheetTransfer.h"
#include "office_test_support.h"
#include "platform/Platform.h"
#include "platform/ScriptedPlatform.h"

namespace quorvane {
namespace {

using test::FakeMainWindow;

mode_t ModeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// An executable shell script standing in for the spreadsheet application.
QString Script(const QTemporaryDir& dir, const QString& body) {
    const QString path = dir.filePath(QStringLiteral("soffice"));
    WriteFile(path, ("#!/bin/sh\n" + body + "\n").toLocal8Bit());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// The program's folders are its own: created 0700 (older, wider ones
// narrowed), and refused with the reason when one is a link, no folder or
// another user's; nothing is created where a planted link points.
TEST(OfficeHandOffFolder, TheProgramsFoldersAreItsOwnOrRefused) {
    struct Case {
        const char* name;
        std::function<void(const QString& base, const QString& elsewhere)> plant;
        const char* refusal; // empty: accepted
    };
    const Case cases[] = {
        {"missing", [](const QString&, const QString&) {}, ""},
        {"older and wider",
         [](const QString& base, const QString&) {
             QDir().mkpath(base + "/quorvane/workbooks");
             ::chmod(QFile::encodeName(base + "/quorvane").constData(), 0755);
             ::chmod(QFile::encodeName(base + "/quorvane/workbooks").constData(), 0777);
         },
         ""},
        {"program folder is a link",
         [](const QString& base, const QString& elsewhere) {
             QFile::link(elsewhere, base + "/quorvane");
         },
         "/quorvane is a symbolic link)"},
        {"workbook folder is a link",
         [](const QString& base, const QString& elsewhere) {
             QDir().mkpath(base + "/quorvane");
             QFile::link(elsewhere, base + "/quorvane/workbooks");
         },
         "/quorvane/workbooks is a symbolic link)"},
        {"program folder is a file",
         [](const QString& base, const QString&) { WriteFile(base + "/quorvane", "x"); },
         "/quorvane is no folder)"},
        {"another user's folder",
         [](const QString& base, const QString&) {
             QDir().mkpath(base + "/quorvane/workbooks");
             if (::chown(QFile::encodeName(base + "/quorvane/workbooks").constData(), 65534,
                         65534) != 0)
                 ADD_FAILURE() << "chown";
         },
         "/quorvane/workbooks belongs to another user)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "another user's folder" && ::geteuid() != 0) {
            std::cout << "skipped (needs root to give a folder away): " << c.name << "\n";
            continue;
        }
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("cache"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(base);
        QDir().mkpath(elsewhere);
        c.plant(base, elsewhere);
        const QStringList parts = {QStringLiteral("quorvane"), QStringLiteral("workbooks")};
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(PrivateFolder(base, parts), base + "/quorvane/workbooks");
            EXPECT_EQ(ModeOf(base + "/quorvane"), 0700u);
            EXPECT_EQ(ModeOf(base + "/quorvane/workbooks"), 0700u);
            continue;
        }
        try {
            PrivateFolder(base, parts);
            ADD_FAILURE() << "accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), errors::kPathFileAccess);
            EXPECT_EQ(e.Description().rfind("Path/File access error (" + base.toStdString(), 0), 0u)
                << e.Description();
            EXPECT_TRUE(e.Description().ends_with(c.refusal)) << e.Description();
        }
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList());
    }
}

// Every hand-off file is created fresh in the private folder: the workbook
// 0600 under a new name, and the application's log never opened through a
// name someone planted (it would truncate and fill the file it names).
TEST(OfficeHandOffFolder, HandOffFilesAreCreatedFreshAndNeverThroughALink) {
    QTemporaryDir dir;
    const QString folder = ReadyHandOffFolder(dir.filePath(QStringLiteral("workbooks")));
    EXPECT_EQ(ModeOf(folder), 0700u);

    const FreshFile first = CreateFreshFile(folder, QStringLiteral("Parabola"), ".xlsx");
    const FreshFile second = CreateFreshFile(folder, QStringLiteral("Parabola"), ".xlsx");
    ASSERT_GE(first.descriptor, 0);
    ASSERT_GE(second.descriptor, 0);
    ::close(first.descriptor);
    ::close(second.descriptor);
    EXPECT_NE(first.path, second.path);
    EXPECT_EQ(ModeOf(first.path), 0600u);

    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    WriteFile(victim, "the user's own file\n");
    const QString workbook = folder + "/Parabola-planted.xlsx";
    WriteFile(workbook, "xlsx");
    QFile::link(victim, folder + "/Parabola-planted.log");
    try {
        StartWatchedHandOff(QStringLiteral("/bin/echo"), {QStringLiteral("overwritten")}, workbook,
                            1000);
        ADD_FAILURE() << "started with a planted log";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), errors::kPathFileAccess);
        EXPECT_NE(e.Description().find("Parabola-planted.log: File exists"), std::string::npos)
            << e.Description();
    }
    EXPECT_EQ(ReadFile(victim), "the user's own file\n");
    EXPECT_EQ(RunningHandOffs(), 0);
}

// A start check that hangs ends after its limit with a box that names what
// did not answer; one that fails says the application's reason. The window
// keeps drawing meanwhile: its timers run during the check.
TEST(OfficeSpreadsheet, AStartCheckThatHangsOrFailsSaysWhatAndWhy) {
    EXPECT_EQ(CalcSettings{}.startCheckTimeoutMs, 10000);
    struct Case {
        const char* name;
        const char* body;
        QString reason; // after "Automation error: "; %1 stands for the command
    };
    const Case cases[] = {
        {"hangs", "exec sleep 30",
         "the spreadsheet application did not answer its start check (%1) within 1 s"},
        {"fails with a reason", "echo 'Failed to open display' >&2; exit 1",
         "the start check of the spreadsheet application (%1) failed: Failed to open display"},
        {"fails without a word", "exit 77",
         "the start check of the spreadsheet application (%1) failed: it ended with exit "
         "status 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        QTemporaryDir dir;
        CalcSettings settings;
        settings.program = Script(dir, QString::fromLatin1(c.body));
        settings.startCheckTimeoutMs = 1000;
        CalcSpreadsheet calc(settings);
        SpreadsheetAutomation* previous = InstallSpreadsheet(&calc);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(50);
        EXPECT_FALSE(ExcelInstalled());
        timer.stop();
        InstallSpreadsheet(previous);
        const QString command = settings.program + " --headless --version";
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(
            platform.boxes[0].text,
            ErrorBoxText(QStringLiteral("440"), "Automation error: " + c.reason.arg(command)));
        if (std::string(c.name) == "hangs") {
            EXPECT_GE(ticks, 5) << "the interface thread stood still during the check";
        }
    }
}

// A sheet name longer than the 31 characters a spreadsheet takes is cut to
// 31, so that the points always arrive; shorter names stay as they are.
TEST(OfficeSpreadsheet, SheetNamesAreCutToThirtyOneCharacters) {
    struct Case {
        QString diameter, depth, name;
    };
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // two UTF-16 units
    const Case cases[] = {
        {"48", "12", "Parabola Diameter 48 Depth 12"},
        {"1000", "15", "Parabola Diameter 1000 Depth 15"}, // 31: as it is
        {"1000", "156", "Parabola Diameter 1000 Depth 15"},
        {"32766", "32766", "Parabola Diameter 32766 Depth 3"},
        {"1000", clef + clef, "Parabola Diameter 1000 Depth " + clef + clef},
        {"10000", clef + clef, "Parabola Diameter 10000 Depth " + clef},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(SheetNameFor(c.diameter, c.depth), c.name);
    }
    ScriptedPlatform platform;
    ScriptedSpreadsheet sheet;
    FakeMainWindow window(QStringLiteral("1000"), QStringLiteral("156"), 16);
    LoadDataIntoExcel(window);
    EXPECT_TRUE(platform.boxes.empty());
    ASSERT_EQ(sheet.workbooks.size(), 1u);
    EXPECT_EQ(sheet.workbooks[0].sheetName, "Parabola Diameter 1000 Depth 15");
    EXPECT_EQ(sheet.workbooks[0].cells.size(), 2u * 17);
}

} // namespace quorvane
