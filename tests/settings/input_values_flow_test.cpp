// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and loading the three inputs through the File menu's flows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "fake_main_window.h"
#include "flows/InputValuesFlows.h"
#include "platform/ScriptedPlatform.h"
#include "settings_test_support.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

} // namespace

TEST(SettingsInputValuesFlow, SaveRunsTheSaveSequenceWithItsOwnNameAndLines) {
    struct Case {
        QString answer;
        const char* fileName;
    };
    const Case cases[] = {{"inputs", "inputs.txt"}, {"INPUTS.TXT", "INPUTS.TXT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        ScratchFolder dir;
        ScriptedPlatform platform;
        platform.folderAnswers = {Q(dir.path())};
        platform.inputAnswers = {c.answer};
        FakeMainWindow window = WindowWithDrawing();
        window.state.calculatedTexts = {" 48 ", "12", "16"}; // as the last Calculate ran
        SaveInputValues(window);

        ASSERT_EQ(platform.folders.size(), 1u);
        EXPECT_EQ(platform.folders[0].title, "Select the Folder for the File");
        EXPECT_EQ(platform.folders[0].initialFolder, "/last/folder");
        EXPECT_EQ(window.state.lastFolder, dir.path().string());
        ASSERT_EQ(platform.inputs.size(), 1u);
        EXPECT_EQ(platform.inputs[0].prompt, "Please Enter the Filename (ending with \".txt\")");
        EXPECT_EQ(platform.inputs[0].title, "Filename");
        EXPECT_EQ(platform.inputs[0].defaultText, "Parabola_Inputs_D_ 48 _d_12_S_16.txt");

        const auto path = dir / c.fileName;
        EXPECT_EQ(ReadBytes(path), ReadBytes(SettingsDataPath("inputs_48_12_16.txt")));
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, "The Parabola Data was saved to \r\n" + Q(path));
        EXPECT_EQ(platform.boxes[0].caption, "");
        EXPECT_TRUE(platform.shellOpened.empty());
        EXPECT_TRUE(platform.unexpected.empty());
    }
}

TEST(SettingsInputValuesFlow, LoadAsksForAFileFillsTheBoxesAndCalculates) {
    ScriptedPlatform platform;
    const QString path = QString::fromStdString(SettingsDataPath("inputs_48_12_16.txt"));
    platform.openFileAnswers = {path};
    FakeMainWindow window = WindowWithDrawing();
    LoadInputValues(window);

    ASSERT_EQ(platform.openFiles.size(), 1u);
    const FileOpenRequest& r = platform.openFiles[0];
    EXPECT_EQ(r.title, "Select Keyword Text File");
    EXPECT_EQ(r.filter, "Text Files (*.txt)");
    EXPECT_EQ(r.initialFolder, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(r.defaultSuffix, "txt");
    EXPECT_TRUE(r.createPrompt);
    EXPECT_EQ(window.diameter, "48");
    EXPECT_EQ(window.depth, "12");
    EXPECT_EQ(window.points, "16");
    EXPECT_EQ(window.calculations, 1);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(window.state.lastFolder, "/last/folder");
}

TEST(SettingsInputValuesFlow, InputsRoundTripThroughAFile) {
    ScratchFolder dir;
    ScriptedPlatform platform;
    platform.folderAnswers = {Q(dir.path())};
    platform.inputAnswers = {QString("dish")};
    FakeMainWindow saved = WindowWithDrawing();
    saved.state.calculatedTexts = {"  1000 ", "0,45", " 24"};
    SaveInputValues(saved);
    platform.openFileAnswers = {Q(dir / "dish.txt")};
    FakeMainWindow loaded = WindowWithDrawing();
    LoadInputValues(loaded);
    EXPECT_EQ(loaded.diameter, "1000");
    EXPECT_EQ(loaded.depth, "0,45");
    EXPECT_EQ(loaded.points, "24");
    EXPECT_EQ(loaded.calculations, 1);
}

TEST(SettingsInputValuesFlow, AFileThatDoesNotHoldThreeLinesFillsWhatItCanAndShowsTheErrorBox) {
    struct Case {
        const char* name;
        std::string bytes;
        QString diameter, depth;
    };
    const Case cases[] = {
        {"LF line ends", "Diameter\t48\ndepth\t12\nSegments\t16\n", "48\ndepth", "old depth"},
        {"a line without a tab", "Diameter\t48\r\ndepth 12\r\nSegments\t16\r\n", "48", "old depth"},
        {"empty", "", "old diameter", "old depth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir;
        WriteBytes(dir / "in.txt", c.bytes);
        ScriptedPlatform platform;
        platform.openFileAnswers = {Q(dir / "in.txt")};
        FakeMainWindow window = WindowWithDrawing();
        window.diameter = "old diameter";
        window.depth = "old depth";
        LoadInputValues(window);
        EXPECT_EQ(window.diameter, c.diameter);
        EXPECT_EQ(window.depth, c.depth);
        EXPECT_EQ(window.points, "16");
        EXPECT_EQ(window.calculations, 0);
        EXPECT_EQ(platform.ErrorTexts(),
                  std::vector<QString>{ErrorBoxText("9", "Subscript out of range")});
    }
}

TEST(SettingsInputValuesFlow, ExtraTabFieldsAreIgnored) {
    ScratchFolder dir;
    WriteBytes(dir / "in.txt", "Diameter\t48\tsecond tab\r\ndepth\t12\r\nSegments\t16\r\n");
    ScriptedPlatform platform;
    platform.openFileAnswers = {Q(dir / "in.txt")};
    FakeMainWindow window = WindowWithDrawing();
    LoadInputValues(window);
    EXPECT_EQ(window.diameter, "48");
    EXPECT_EQ(window.calculations, 1);
}

TEST(SettingsInputValuesFlow, CancellingTheOpenDialogShowsItsMessage) {
    ScriptedPlatform platform;
    platform.openFileAnswers = {QString()};
    FakeMainWindow window = WindowWithDrawing();
    LoadInputValues(window);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "There was a problem reading the file");
    EXPECT_EQ(platform.boxes[0].caption, "Please Make Sure the File Exists");
    EXPECT_EQ(platform.boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(platform.boxes[0].buttons, BoxButtons::Ok);
    EXPECT_EQ(window.calculations, 0);
    EXPECT_EQ(window.textChanges, 0);
}

TEST(SettingsInputValuesFlow, AgreeingToCreateANewFileLeavesItEmptyAndFails) {
    ScratchFolder dir;
    ScriptedPlatform platform;
    platform.openFileAnswers = {Q(dir / "new.txt")}; // the dialog's create prompt was answered Yes
    FakeMainWindow window = WindowWithDrawing();
    LoadInputValues(window);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "new.txt"));
    EXPECT_EQ(std::filesystem::file_size(dir / "new.txt"), 0u);
    EXPECT_EQ(platform.ErrorTexts(),
              std::vector<QString>{ErrorBoxText("9", "Subscript out of range")});
    EXPECT_EQ(window.calculations, 0);
}

TEST(SettingsInputValuesFlow, AFileThatCannotBeReadShowsBothErrorBoxes) {
    ScratchFolder dir;
    ScriptedPlatform platform;
    platform.openFileAnswers = {Q(dir.path())}; // a folder
    FakeMainWindow window = WindowWithDrawing();
    LoadInputValues(window);
    EXPECT_EQ(platform.ErrorTexts(),
              (std::vector<QString>{ErrorBoxText("75", "Path/File access error"),
                                    ErrorBoxText("9", "Subscript out of range")}));
    EXPECT_EQ(window.calculations, 0);
}
