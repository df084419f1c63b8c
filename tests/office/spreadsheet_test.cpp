// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spreadsheet transfer: the order of its operations (scripted
// application), the real hand-off to LibreOffice Calc read back by
// LibreOffice itself, and the watch over the started application (with
// stand-ins for it that end as Calc can end).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>

#include "core/RuntimeError.h"
#include "office/CalcHandOff.h"
#include "office/CalcSpreadsheet.h"
#include "office/ScriptedSpreadsheet.h"
#include "office/SpreadsheetTransfer.h"
#include "office/XlsxWorkbook.h"
#include "office_test_support.h"
#include "platform/Platform.h"
#include "platform/ScriptedPlatform.h"

namespace quorvane {
namespace {

using test::FakeMainWindow;

const QString kErrorCaption = QStringLiteral("Error");

// Event passes go into the spreadsheet's log, between its operations.
class EventLoggingPlatform : public ScriptedPlatform {
public:
    explicit EventLoggingPlatform(std::vector<QString>& log) : log_(log) {}
    void ProcessEvents() override { log_.push_back(QStringLiteral("Events")); }

private:
    std::vector<QString>& log_;
};

TEST(OfficeSpreadsheet, TransferRunsTheOperationsInOrder) {
    ScriptedSpreadsheet sheet;
    EventLoggingPlatform platform(sheet.log);
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 2);
    ASSERT_EQ(window.state.results.table.size(), 3u);

    LoadDataIntoExcel(window);

    const std::vector<QString> expected = {
        // the start check
        "CreateObject Excel.Application", "Sleep 100", "Events", "Quit", "Sleep 100", "Events",
        "Release",
        // the transfer
        "NewApplication", "Events", "Visible true", "Workbooks.Add", "Sleep 100", "Events",
        "ActiveSheet", "Sleep 100", "Events", "Name Parabola Diameter 48 Depth 12", "Sleep 100",
        "Events", "Cell 1 1 -24", "Cell 1 2 12", "Events", "Cell 2 1 0", "Cell 2 2 0", "Events",
        "Cell 3 1 24", "Cell 3 2 12", "Events", "Sleep 100", "Events", "AutoFit 1", "Events",
        "AutoFit 2", "Events", "Sleep 100", "Events", "Release"};
    EXPECT_EQ(sheet.log, expected);
    EXPECT_TRUE(platform.boxes.empty());
    ASSERT_EQ(sheet.workbooks.size(), 1u);
    EXPECT_TRUE(sheet.workbooks[0].visible);
}

TEST(OfficeSpreadsheet, SheetIsNamedAfterTheCalculatedTextsNotBoxesEditedSince) {
    ScriptedPlatform platform;
    ScriptedSpreadsheet sheet;
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 2);
    window.SetInputTexts(QStringLiteral("99"), QStringLiteral("33"), QStringLiteral("4"));
    LoadDataIntoExcel(window);

    ASSERT_EQ(sheet.workbooks.size(), 1u);
    EXPECT_EQ(sheet.workbooks[0].sheetName, "Parabola Diameter 48 Depth 12");
    EXPECT_EQ(sheet.workbooks[0].cells.size(), 2u * 3);
}

TEST(OfficeSpreadsheet, EachUseGivesANewWorkbookWithThePointsOfItsMoment) {
    ScriptedPlatform platform;
    ScriptedSpreadsheet sheet;
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
    LoadDataIntoExcel(window);
    FakeMainWindow other(QStringLiteral("100"), QStringLiteral("10"), 4);
    window.state = other.state;
    window.SetInputTexts(QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("4"));
    LoadDataIntoExcel(window);

    ASSERT_EQ(sheet.workbooks.size(), 2u);
    EXPECT_EQ(sheet.workbooks[0].sheetName, "Parabola Diameter 48 Depth 12");
    EXPECT_EQ(sheet.workbooks[0].cells.size(), 2u * 17);
    EXPECT_EQ(sheet.workbooks[1].sheetName, "Parabola Diameter 100 Depth 10");
    EXPECT_EQ(sheet.workbooks[1].cells.size(), 2u * 5);
    EXPECT_DOUBLE_EQ((sheet.workbooks[1].cells.at({5, 1})), 50);
}

TEST(OfficeSpreadsheet, StartCheckOutcomes) {
    struct Case {
        const char* name;
        bool installed;
        std::optional<RuntimeError> failure;
        bool expected;
        QString errorBox; // empty: no box
    };
    const Case cases[] = {
        {"installed", true, std::nullopt, true, {}},
        {"not installed", false, std::nullopt, false, {}},
        {"429 from the application",
         true,
         RuntimeError(errors::kCannotCreateObject, errors::kCannotCreateObjectText),
         false,
         {}},
        {"another failure", true, RuntimeError(440, "Automation error"), false,
         ErrorBoxText(QStringLiteral("440"), QStringLiteral("Automation error"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        ScriptedSpreadsheet sheet;
        sheet.installed = c.installed;
        sheet.createFailure = c.failure;
        EXPECT_EQ(ExcelInstalled(), c.expected);
        if (c.errorBox.isEmpty()) {
            EXPECT_TRUE(platform.boxes.empty());
        } else {
            ASSERT_EQ(platform.boxes.size(), 1u);
            EXPECT_EQ(platform.boxes[0].text, c.errorBox);
            EXPECT_EQ(platform.boxes[0].caption, kErrorCaption);
        }
    }
}

void ExpectNotInstalledBoxOnly(const ScriptedPlatform& platform) {
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].caption, "Excel Not Installed");
    EXPECT_EQ(platform.boxes[0].text,
              "Excel is not installed on this computer.\r\n\r\n"
              "This function will not work without a valid Microsoft Excel Installation.");
    EXPECT_EQ(platform.boxes[0].buttons, BoxButtons::Ok);
}

TEST(OfficeSpreadsheet, WithoutTheApplicationOnlyTheNotInstalledBoxAppears) {
    ScriptedPlatform platform;
    ScriptedSpreadsheet sheet;
    sheet.installed = false;
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
    LoadDataIntoExcel(window);
    ExpectNotInstalledBoxOnly(platform);
    EXPECT_EQ(sheet.log, std::vector<QString>{"CreateObject Excel.Application"});
}

TEST(OfficeSpreadsheet, SheetNamesTheApplicationRefuses) {
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"Parabola Diameter 48 Depth 12", true},
        {std::string(31, 'x'), true},
        {std::string(32, 'x'), false},
        {"Parabola Diameter 32766 Depth 32766", false},
        {[] {
             std::string s;
             for (int i = 0; i < 31; ++i)
                 s += "\xC3\xA9";
             return s;
         }(),
         true},
        {"", false},
        {"a:b", false},
        {"a\\b", false},
        {"a/b", false},
        {"a?b", false},
        {"a*b", false},
        {"a[b", false},
        {"a]b", false},
        {"'ab", false},
        {"ab'", false},
        {"a'b", true},
        {"Parabola Diameter 48 Depth 0,5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!SheetNameProblem(c.name).has_value(), c.accepted);
    }
}

// Calc itself, with the start of the document window replaced by a note of
// what would have been started.
class OfficeCalc : public ::testing::Test {
protected:
    struct Launch {
        QString program;
        QStringList arguments;
    };

    OfficeCalc() {
        CalcSettings settings;
        settings.extraArguments = {test::PrivateOfficeProfileArgument()};
        settings.workbookFolder = folder_.path();
        settings.launch = [this](const QString& program, const QStringList& arguments) {
            launches.push_back({program, arguments});
            return true;
        };
        calc_ = std::make_unique<CalcSpreadsheet>(settings);
        previous_ = InstallSpreadsheet(calc_.get());
    }
    ~OfficeCalc() override { InstallSpreadsheet(previous_); }

    // The workbook handed to Calc by the one launch so far.
    QString HandedOverWorkbook() {
        EXPECT_EQ(launches.size(), 1u);
        if (launches.empty())
            return {};
        const Launch& l = launches.front();
        EXPECT_EQ(QFileInfo(l.program).fileName(), "soffice");
        // Opened as a template: a new, untitled document.
        EXPECT_EQ(l.arguments.size(), 3);
        EXPECT_EQ(l.arguments.value(0), test::PrivateOfficeProfileArgument());
        EXPECT_EQ(l.arguments.value(1), "-n");
        return l.arguments.value(2);
    }

    ScriptedPlatform platform;
    std::vector<Launch> launches;

private:
    QTemporaryDir folder_;
    std::unique_ptr<CalcSpreadsheet> calc_;
    SpreadsheetAutomation* previous_ = nullptr;
};

TEST_F(OfficeCalc, ApplicationOnThePathPassesTheStartCheck) {
    EXPECT_TRUE(ExcelInstalled());
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(OfficeCalc, WorkbookHoldsTheNamedSheetAndEveryPointInFittedColumns) {
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
    const PointTable& table = window.state.results.table;
    ASSERT_EQ(table.size(), 17u);

    LoadDataIntoExcel(window);
    EXPECT_TRUE(platform.boxes.empty());
    const QString workbook = HandedOverWorkbook();
    ASSERT_TRUE(QFileInfo::exists(workbook));

    const auto sheets = test::ReadWorkbookAsCsv(workbook);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets.begin()->first, "Parabola Diameter 48 Depth 12");
    const test::CsvRows& rows = sheets.begin()->second;
    ASSERT_EQ(rows.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        ASSERT_EQ(rows[i].size(), 2);
        EXPECT_DOUBLE_EQ(rows[i][0].toDouble(), table[i].x);
        EXPECT_DOUBLE_EQ(rows[i][1].toDouble(), table[i].y);
    }
    EXPECT_EQ(rows.front(), (QStringList{"-24", "12"}));
    EXPECT_EQ(rows[8], (QStringList{"0", "0"}));

    // Fitted: column A's longest text is "-24", column B's "9.1875"; both
    // are narrower than an untouched column, and A narrower than B.
    const std::vector<double> widths = test::ReadColumnWidths(workbook, 3);
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_LT(widths[0], widths[1]);
    EXPECT_LT(widths[1], widths[2]);
}

// A name longer than a sheet takes is cut to 31 characters: the largest
// dish still reaches the sheet with every point, without a box.
TEST_F(OfficeCalc, ALongSheetNameIsCutAndThePointsArrive) {
    FakeMainWindow window(QStringLiteral("32766"), QStringLiteral("32766"), 16);
    LoadDataIntoExcel(window);

    EXPECT_TRUE(platform.boxes.empty());
    const auto sheets = test::ReadWorkbookAsCsv(HandedOverWorkbook());
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets.begin()->first, "Parabola Diameter 32766 Depth 3");
    EXPECT_EQ(sheets.begin()->second.size(), window.state.results.table.size());
}

TEST_F(OfficeCalc, WithoutTheApplicationOnThePathOnlyTheNotInstalledBoxAppears) {
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
    LoadDataIntoExcel(window);
    qputenv("PATH", path);

    ExpectNotInstalledBoxOnly(platform);
    EXPECT_TRUE(launches.empty());
}

// The watched start: soffice replaced by a script that passes the start
// check and then runs `body` where Calc would show the workbook.
class OfficeHandOff : public ::testing::Test {
protected:
    static constexpr int kWatchMs = 3000;

    void UseApplication(const QString& body, int watchMs = kWatchMs) {
        const QString program = dir_.filePath(QStringLiteral("soffice"));
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\n"
                      "case \"$*\" in *--version*) exit 0 ;; esac\n"
                      "echo $$ > '" +
                      dir_.filePath(QStringLiteral("pid")) + "'\n" + body + "\n")
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        CalcSettings settings;
        settings.program = program;
        settings.workbookFolder = Folder();
        settings.watchMs = watchMs;
        calc_ = std::make_unique<CalcSpreadsheet>(settings);
        previous_ = InstallSpreadsheet(calc_.get());
    }
    ~OfficeHandOff() override { InstallSpreadsheet(previous_); }

    QString Folder() const { return dir_.filePath(QStringLiteral("workbooks")); }
    QStringList FolderContents() const { return QDir(Folder()).entryList(QDir::Files); }
    qint64 ApplicationPid() const {
        QFile file(dir_.filePath(QStringLiteral("pid")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }

    static bool WaitFor(const std::function<bool()>& done, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        return true;
    }

    ScriptedPlatform platform;

private:
    QTemporaryDir dir_;
    std::unique_ptr<CalcSpreadsheet> calc_;
    SpreadsheetAutomation* previous_ = nullptr;
};

TEST_F(OfficeHandOff, ApplicationThatEndsWithinTheWatch) {
    struct Case {
        const char* name;
        const char* body;
        QString errorBox; // empty: no box
    };
    const auto automation = [](const char* reason) {
        return ErrorBoxText(QStringLiteral("440"), QStringLiteral("Automation error: ") + reason);
    };
    const Case cases[] = {
        {"handed to the running instance", "exit 0", {}},
        {"cannot show a window",
         "echo 'Warning: failed to launch a helper' >&2\n"
         "echo 'Unspecified Application Error' >&2\nexit 1",
         automation("Unspecified Application Error")},
        {"fails without a word", "exit 3", automation("The application ended with exit status 3")},
        {"killed", "kill -KILL $$", automation("The application ended abnormally")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.boxes.clear();
        UseApplication(QString::fromLatin1(c.body));
        FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
        LoadDataIntoExcel(window);
        ASSERT_TRUE(WaitFor([] { return RunningHandOffs() == 0; }));
        if (c.errorBox.isEmpty()) {
            EXPECT_TRUE(platform.boxes.empty());
        } else {
            ASSERT_EQ(platform.boxes.size(), 1u);
            EXPECT_EQ(platform.boxes[0].caption, kErrorCaption);
            EXPECT_EQ(platform.boxes[0].text, c.errorBox);
        }
        // Neither the workbook nor the application's log stays behind.
        EXPECT_EQ(FolderContents(), QStringList());
    }
}

TEST_F(OfficeHandOff, ApplicationStillRunningAfterTheWatchShowsTheWorkbook) {
    UseApplication(QStringLiteral("exec sleep 60"), 300);
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
    LoadDataIntoExcel(window);
    ASSERT_EQ(RunningHandOffs(), 1);
    const QStringList handedOver = FolderContents().filter(QStringLiteral(".xlsx"));
    ASSERT_EQ(handedOver.size(), 1);
    ASSERT_TRUE(WaitFor([this] { return ApplicationPid() > 0; }));

    QThread::msleep(600);
    QCoreApplication::processEvents();
    EXPECT_EQ(RunningHandOffs(), 1);
    EXPECT_TRUE(FolderContents().contains(handedOver.front()));

    // The user closes Calc, past the watch: the workbook goes, silently,
    // whatever status the application ends with.
    ASSERT_EQ(::kill(static_cast<pid_t>(ApplicationPid()), SIGTERM), 0);
    ASSERT_TRUE(WaitFor([] { return RunningHandOffs() == 0; }));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(FolderContents(), QStringList());
}

TEST(OfficeHandOffFolder, LeftoversOfAnEarlierRunGoAtTheNextStart) {
    QTemporaryDir folder;
    const auto make = [&](const char* name, qint64 secondsAgo) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
    };
    make("Parabola-old.xlsx", 3600);
    make("Parabola-old.log", 3600);
    make("Parabola-justnow.xlsx", 5); // a Calc of a program still running may be loading it

    RemoveLeftoverHandOffs(folder.path());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Parabola-justnow.xlsx"});
}

TEST(OfficeHandOffFolder, WorkbooksGoIntoTheProgramsOwnFolderInTheUsersCache) {
    ScriptedPlatform platform;
    QStringList launched;
    CalcSettings settings;
    settings.program = QStringLiteral("/bin/true"); // passes the start check
    settings.launch = [&launched](const QString&, const QStringList& arguments) {
        launched = arguments;
        return true;
    };
    CalcSpreadsheet calc(settings);
    SpreadsheetAutomation* previous = InstallSpreadsheet(&calc);
    FakeMainWindow window(QStringLiteral("48"), QStringLiteral("12"), 16);
    LoadDataIntoExcel(window);
    InstallSpreadsheet(previous);

    EXPECT_TRUE(platform.boxes.empty());
    ASSERT_FALSE(launched.isEmpty());
    const QString workbook = launched.back();
    EXPECT_TRUE(QFileInfo::exists(workbook));
    EXPECT_EQ(QFileInfo(workbook).absolutePath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                  .filePath(QStringLiteral("quorvane/workbooks")))
        << workbook.toStdString();
    QFile::remove(workbook);
}

} // namespace
} // namespace quorvane
