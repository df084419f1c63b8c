// The spreadsheet transfer: the order of its operations (scripted
// application), and the real hand-off to LibreOffice Calc read back by
// LibreOffice itself.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/RuntimeError.h"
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

TEST_F(OfficeCalc, RefusedSheetNameGivesTheErrorBoxAndLeavesAnEmptyWorkbookOpen) {
    FakeMainWindow window(QStringLiteral("32766"), QStringLiteral("32766"), 16);
    LoadDataIntoExcel(window);

    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].caption, kErrorCaption);
    EXPECT_EQ(platform.boxes[0].text,
              ErrorBoxText(QStringLiteral("1004"),
                           QStringLiteral("The sheet name is longer than 31 characters")));

    const auto sheets = test::ReadWorkbookAsCsv(HandedOverWorkbook());
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets.begin()->first, "Sheet1");
    EXPECT_TRUE(sheets.begin()->second.empty());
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

} // namespace
} // namespace quorvane
