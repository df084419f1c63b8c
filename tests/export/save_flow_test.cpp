// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save sequence and the seven exports, driven through scripted prompts.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/RuntimeError.h"
#include "export_test_data.h"
#include "fake_main_window.h"
#include "flows/ExportSaves.h"
#include "flows/SaveFlow.h"
#include "platform/ScriptedPlatform.h"

using namespace quorvane;
using quorvane::test::ReadBytes;
using quorvane::test::SameBytes;

namespace {

// A window after a calculation of five rows.
test::FakeMainWindow SavingWindow() {
    test::FakeMainWindow w;
    w.state.results.table = {{-24, 6}, {-12, 1.5}, {0, 0}, {12, 1.5}, {24, 6}};
    w.state.results.hasTable = true;
    w.state.resultsReady = true;
    w.state.lastFolder = "/start";
    w.state.calculatedTexts = {"48", "6", "4"};
    w.state.results.model.focalLength = 24;
    w.report = "Linear Diam. \t54.00\r\nedited by hand";
    return w;
}

const QString kSaved = "The Parabola Data was saved to \r\n";

class ExportSaveFlow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Folder() const { return dir.path(); }
    std::string Path(const QString& name) const { return (Folder() + "/" + name).toStdString(); }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    test::FakeMainWindow window = SavingWindow();
};

TEST_F(ExportSaveFlow, EachExportAsksWritesAndEndsByItsMode) {
    struct Case {
        ExportFormat format;
        const char* defaultName;
        const char* prompt;
        const char* typed;
        const char* written; // the name the file gets
        AfterSave mode;
    };
    const Case cases[] = {
        {ExportFormat::Text, "Parabola Diameter 48 Depth 6.txt",
         "Please Enter the Filename (ending with \".txt\")", "report", "report.txt",
         AfterSave::AskToView},
        {ExportFormat::ExcelText, "Parabola Diameter 48 Depth 6.txt",
         "Please Enter the Excel Text Filename (ending with \".txt\")", "dish", "dish.txt",
         AfterSave::Confirm},
        {ExportFormat::Stream, "Parabola Diameter 48 Depth 6.stm",
         "Please Enter the STREAM Filename (ending with \".stm\")", "Dish.STM", "Dish.STM",
         AfterSave::ConfirmAndOpen},
        {ExportFormat::Tabular, "Parabola Diameter 48 Depth 6_acad.txt",
         "Please Enter the Filename (ending with \"_acad.txt\")", "dish.txt", "dish.txt_acad.txt",
         AfterSave::ConfirmAndOpen},
        {ExportFormat::Hpgl, "Parabola Diameter 48 Depth 6.hpg",
         "Please Enter the Filename (ending with \".hpg\")", "DISH.HPG", "DISH.HPG",
         AfterSave::ConfirmAndOpen},
        {ExportFormat::Plotter, "Parabola Diameter 48 Depth 6.plt",
         "Please Enter the Filename (ending with \".plt\")", "dish", "dish.plt",
         AfterSave::ConfirmAndOpen},
        {ExportFormat::Dxf, "Parabola Diameter 48 Depth 6.dxf",
         "Please Enter the Filename (ending with \".dxf\")", "dish", "dish.dxf",
         AfterSave::ConfirmAndOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ScriptedPlatform p; // a fresh log for each export
        p.folderAnswers = {Folder()};
        p.inputAnswers = {QString(c.typed)};
        p.boxAnswers = {BoxAnswer::Yes};
        window.state.lastFolder = "/start";

        SaveResult r = SaveExport(window, c.format);

        EXPECT_EQ(r.outcome, SaveOutcome::Saved);
        ASSERT_EQ(p.folders.size(), 1u);
        EXPECT_EQ(p.folders[0].title, "Select the Folder for the File");
        EXPECT_EQ(p.folders[0].initialFolder, "/start");
        EXPECT_EQ(window.state.lastFolder, Folder().toStdString());
        ASSERT_EQ(p.inputs.size(), 1u);
        EXPECT_EQ(p.inputs[0].prompt, c.prompt);
        EXPECT_EQ(p.inputs[0].title, "Filename");
        EXPECT_EQ(p.inputs[0].defaultText, c.defaultName);

        const QString full = Folder() + "/" + c.written;
        EXPECT_EQ(r.path, full);
        EXPECT_TRUE(SameBytes(ReadBytes(full.toStdString()),
                              ExportBytes(c.format, CalculatedExportSource(window))));

        ASSERT_EQ(p.boxes.size(), 1u);
        EXPECT_EQ(p.boxes[0].text, kSaved + full);
        const bool ask = c.mode == AfterSave::AskToView;
        EXPECT_EQ(p.boxes[0].caption, ask ? "View Saved File?" : "");
        EXPECT_EQ(p.boxes[0].buttons, ask ? BoxButtons::YesNo : BoxButtons::Ok);
        const bool opens = c.mode != AfterSave::Confirm;
        EXPECT_EQ(p.shellOpened, opens ? std::vector<QString>{full} : std::vector<QString>{});
        EXPECT_TRUE(p.unexpected.empty());
    }
}

TEST_F(ExportSaveFlow, TextExportWritesTheBoxAsItIsNowAndNoOpensNothing) {
    window.report = "typed over\r\nthe report";
    platform.folderAnswers = {Folder()};
    platform.inputAnswers = {QString("r")};
    platform.boxAnswers = {BoxAnswer::No};
    SaveExport(window, ExportFormat::Text);
    EXPECT_EQ(ReadBytes(Path("r.txt")), "typed over\r\nthe report\r\n");
    EXPECT_TRUE(platform.shellOpened.empty());
}

TEST_F(ExportSaveFlow, DefaultNameInTheFocalRatioModeCarriesTheRatioAfterDepth) {
    window.state.calculatedTexts.depth = "0.5";
    platform.folderAnswers = {Folder()};
    platform.inputAnswers = {std::nullopt};
    SaveExport(window, ExportFormat::Dxf);
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].defaultText, "Parabola Diameter 48 Depth 0.5.dxf");
}

// The file and its offered name describe the dish that was calculated: a
// box edited afterwards, without a new Calculate, changes neither.
TEST_F(ExportSaveFlow, SavesWriteTheCalculatedTextsNotTheBoxesAsTheyStandLater) {
    window.diameter = "60";
    window.depth = "9";
    window.points = "30";
    struct Case {
        ExportFormat format;
        const char* defaultName;
    };
    const Case cases[] = {
        {ExportFormat::Tabular, "Parabola Diameter 48 Depth 6_acad.txt"},
        {ExportFormat::InputValues, "Parabola_Inputs_D_48_d_6_S_4.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultName);
        ScriptedPlatform p;
        p.folderAnswers = {Folder()};
        p.inputAnswers = {QString(c.defaultName)};
        SaveExport(window, c.format);
        ASSERT_EQ(p.inputs.size(), 1u);
        EXPECT_EQ(p.inputs[0].defaultText, c.defaultName);
        const std::string written = ReadBytes(Path(c.defaultName));
        EXPECT_TRUE(SameBytes(written, ExportBytes(c.format, CalculatedExportSource(window))));
        EXPECT_NE(written.find("48"), std::string::npos);
        EXPECT_EQ(written.find("60"), std::string::npos);
    }
}

TEST_F(ExportSaveFlow, CancelInEitherBoxWritesNothing) {
    struct Case {
        const char* name;
        QString folder;
        std::optional<QString> answer;
        bool asksName;
    };
    const Case cases[] = {
        {"folder dialog cancelled", "", QString("dish"), false},
        {"name box cancelled", Folder(), std::nullopt, true},
        {"name box cleared", Folder(), QString(""), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform p;
        p.folderAnswers = {c.folder};
        if (c.asksName)
            p.inputAnswers = {c.answer};
        window.state.lastFolder = "/start";

        SaveResult r = SaveExport(window, ExportFormat::Dxf);

        EXPECT_EQ(r.outcome, SaveOutcome::Cancelled);
        EXPECT_EQ(p.inputs.size(), c.asksName ? 1u : 0u);
        // A folder chosen before a cancelled name is the next initial folder.
        EXPECT_EQ(window.state.lastFolder, c.asksName ? Folder().toStdString() : "/start");
        EXPECT_TRUE(p.boxes.empty());
        EXPECT_TRUE(p.shellOpened.empty());
        EXPECT_TRUE(QDir(Folder()).isEmpty());
    }
}

TEST_F(ExportSaveFlow, AnExistingFileIsReplacedWithoutAQuestion) {
    {
        QFile f(Folder() + "/dish.stm");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(std::string(5000, 'x').c_str());
    }
    platform.folderAnswers = {Folder()};
    platform.inputAnswers = {QString("dish")};
    SaveExport(window, ExportFormat::Stream);
    EXPECT_EQ(ReadBytes(Path("dish.stm")),
              ExportBytes(ExportFormat::Stream, CalculatedExportSource(window)));
    ASSERT_EQ(platform.boxes.size(), 1u); // the confirmation only
    EXPECT_EQ(platform.boxes[0].caption, "");
}

TEST_F(ExportSaveFlow, FileErrorsReachTheErrorBoxWithNumberAndCause) {
    const QString longName(300, QChar('n'));
    ASSERT_TRUE(QDir(Folder()).mkdir("taken.dxf"));
    ASSERT_TRUE(QFile::link("/dev/full", Folder() + "/full.dxf"));
    ASSERT_TRUE(QFile::link(Folder() + "/nowhere.dxf", Folder() + "/dangling.dxf"));
    struct Case {
        const char* name;
        QString folder;
        QString typed;
        int number;
        const char* description;
    };
    std::vector<Case> cases = {
        {"missing folder", Folder() + "/missing", "dish", errors::kPathNotFound, "Path not found"},
        {"folder part of the name missing", "/", "quorvane-no-such-folder/dish",
         errors::kPathNotFound, "Path not found"},
        // A device is no file to keep: refused before it is opened.
        {"name of a device", Folder(), "full.dxf", errors::kPathFileAccess,
         "Path/File access error"},
        // A link to nothing: saving would create a file wherever it points.
        {"link to nothing", Folder(), "dangling.dxf", errors::kPathFileAccess,
         "Path/File access error (a symbolic link to a file that does not exist)"},
        {"name too long", Folder(), longName, errors::kBadFileName, "Bad file name or number"},
        {"name of a folder", Folder(), "taken", errors::kPathFileAccess, "Path/File access error"},
    };
    if (QDir("/sys/kernel").exists()) // refused even to root
        cases.push_back(
            {"no permission", "/sys", "dish", errors::kPermissionDenied, "Permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform p;
        p.folderAnswers = {c.folder};
        p.inputAnswers = {c.typed};

        SaveResult r = SaveExport(window, ExportFormat::Dxf);

        EXPECT_EQ(r.outcome, SaveOutcome::Failed);
        ASSERT_EQ(p.boxes.size(), 1u);
        EXPECT_EQ(p.boxes[0].caption, "Error");
        EXPECT_EQ(p.boxes[0].buttons, BoxButtons::Ok);
        EXPECT_EQ(p.boxes[0].text, ErrorBoxText(QString::number(c.number), c.description));
        EXPECT_TRUE(p.shellOpened.empty());
        EXPECT_EQ(window.state.lastFolder, c.folder.toStdString());
    }
    EXPECT_EQ(RunSaveSequence(SaveRequestFor(ExportFormat::Dxf, {}), window.state.lastFolder, "x")
                  .outcome,
              SaveOutcome::Cancelled); // no folder scripted: the dialog counts as cancelled
    EXPECT_FALSE(QFileInfo::exists(Folder() + "/nowhere.dxf")) << "created through the link";
}

// A writer that fails part way writes nothing: a cut file is no use to
// anyone, and the file saved before stays as it was.
TEST_F(ExportSaveFlow, AWriterThatFailsPartWayLeavesTheOldFile) {
    {
        QFile f(Folder() + "/kept.hpg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the previous plot");
    }
    window.state.results.table = {{1, 2}}; // too short for the HP-GL/2 file
    for (const char* name : {"short", "kept"}) {
        platform.folderAnswers = {Folder()};
        platform.inputAnswers = {QString(name)};
        EXPECT_EQ(SaveExport(window, ExportFormat::Hpgl).outcome, SaveOutcome::Failed);
    }
    EXPECT_FALSE(QFile::exists(Folder() + "/short.hpg"));
    EXPECT_EQ(ReadBytes(Path("kept.hpg")), "the previous plot");
    EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"kept.hpg"});
    ASSERT_EQ(platform.ErrorTexts().size(), 2u);
    EXPECT_EQ(platform.ErrorTexts()[0], ErrorBoxText("9", "Subscript out of range"));
    EXPECT_EQ(platform.ErrorTexts()[1], platform.ErrorTexts()[0]);
    EXPECT_TRUE(platform.shellOpened.empty());
}

TEST_F(ExportSaveFlow, AnyFailureOfTheContentEndsInTheErrorBox) {
    platform.folderAnswers = {Folder()};
    platform.inputAnswers = {QString("odd")};
    std::string folder;
    SaveResult r =
        RunSaveSequence(SaveRequestFor(ExportFormat::Stream, {}), folder, [](std::string& out) {
            out = "STREAM\r\n";
            throw std::logic_error("broken table");
        });
    EXPECT_EQ(r.outcome, SaveOutcome::Failed);
    EXPECT_FALSE(QFile::exists(Folder() + "/odd.stm"));
    ASSERT_EQ(platform.ErrorTexts().size(), 1u);
    EXPECT_EQ(platform.ErrorTexts()[0], ErrorBoxText("51", "Internal error (broken table)"));
}

TEST(ExportSavePaths, ExtensionRule) {
    struct Case {
        const char* typed;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"dish", ".hpg", "dish.hpg"},
        {"DISH.HPG", ".hpg", "DISH.HPG"},
        {"dish.Hpg", ".hpg", "dish.Hpg"},
        {"dish.txt", "_acad.txt", "dish.txt_acad.txt"},
        {"dish_ACAD.TXT", "_acad.txt", "dish_ACAD.TXT"},
        {"Dish.TXT", ".txt", "Dish.TXT"},
        {"txt", ".txt", "txt.txt"}, // shorter than the extension
        {".txt", ".txt", ".txt"},
        {"dish.txt ", ".txt", "dish.txt .txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NameWithExtension(c.typed, c.extension), c.expected);
    }
}

TEST(ExportSavePaths, ARootFolderGetsNoSecondSeparator) {
    EXPECT_EQ(JoinFolderAndName("/", "dish.dxf"), "/dish.dxf");
    EXPECT_EQ(JoinFolderAndName("/home/user", "dish.dxf"), "/home/user/dish.dxf");
    EXPECT_EQ(JoinFolderAndName("/home/user", "sub/dish.dxf"), "/home/user/sub/dish.dxf");
}

TEST(ExportSavePaths, FirstFolderIsTheHomeFolder) {
    EXPECT_EQ(QString::fromStdString(DefaultLastFolder()), QDir::homePath());
}

} // namespace
