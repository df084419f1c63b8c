// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The graphic saved as a bitmap file: name first, then the folder, then the
// persistent drawing written as a BMP.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include "fake_main_window.h"
#include "flows/GraphicToBitmap.h"
#include "platform/ScriptedPlatform.h"
#include "test_support.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString Q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

std::uint16_t Le16(const std::string& b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

} // namespace

TEST(OfficeBitmap, SavesThePersistentDrawingUnderTheAnsweredName) {
    struct Case {
        std::optional<QString> answer; // nullopt: accept the default
        const char* fileName;
    };
    const Case cases[] = {{std::nullopt, "Parabola.bmp"},
                          {QString("graph"), "graph.bmp"},
                          {QString("GRAPH.BMP"), "GRAPH.BMP"},
                          {QString("graph.png"), "graph.png.bmp"},
                          {QString(" my graph "), " my graph .bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        ScratchFolder dir;
        ScriptedPlatform platform;
        platform.inputAnswers = {c.answer.value_or("Parabola.bmp")};
        platform.folderAnswers = {Q(dir.path())};
        FakeMainWindow window = WindowWithDrawing();
        SaveGraphicToBitmap(window);

        ASSERT_EQ(platform.inputs.size(), 1u);
        EXPECT_EQ(platform.inputs[0].prompt, "Please Enter the Filename for this Graphic");
        EXPECT_EQ(platform.inputs[0].title, "Enter Filename");
        EXPECT_EQ(platform.inputs[0].defaultText, "Parabola.bmp");
        ASSERT_EQ(platform.folders.size(), 1u);
        EXPECT_EQ(platform.folders[0].title, "Select Folder for Graphic File");
        EXPECT_EQ(platform.folders[0].initialFolder,
                  QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));

        const auto path = dir / c.fileName;
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string bytes = ReadBytes(path);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Le16(bytes, 28), 24); // bits a pixel
        QImage saved;
        ASSERT_TRUE(saved.load(Q(path), "BMP"));
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.drawing);

        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, "The Graphic file was saved here:\r\n\r\n\t" + Q(path));
        EXPECT_EQ(platform.boxes[0].caption, "");
        EXPECT_EQ(window.state.lastFolder, "/last/folder");
        EXPECT_TRUE(platform.unexpected.empty());
    }
}

TEST(OfficeBitmap, ABlankAnswerOrCancelWritesNothing) {
    struct Case {
        const char* name;
        std::optional<QString> answer;
        QString folder;
        size_t folderDialogs;
    };
    const Case cases[] = {{"cancel in the name box", std::nullopt, {}, 0},
                          {"blanks only", QString("   "), {}, 0},
                          {"cancel in the folder dialog", QString("graph"), QString(""), 1},
                          {"blank folder", QString("graph"), QString("  "), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir;
        ScriptedPlatform platform;
        platform.inputAnswers = {c.answer};
        if (c.folderDialogs)
            platform.folderAnswers = {c.folder};
        FakeMainWindow window = WindowWithDrawing();
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(Q(dir.path()));
        SaveGraphicToBitmap(window);
        QDir::setCurrent(cwd);
        EXPECT_EQ(platform.folders.size(), c.folderDialogs);
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
        EXPECT_EQ(window.state.lastFolder, "/last/folder");
    }
}

TEST(OfficeBitmap, AFailedWriteShowsTheErrorBox) {
    ScratchFolder dir;
    ScriptedPlatform platform;
    platform.inputAnswers = {QString("graph")};
    platform.folderAnswers = {Q(dir / "missing")};
    FakeMainWindow window = WindowWithDrawing();
    SaveGraphicToBitmap(window);
    EXPECT_EQ(platform.ErrorTexts(), std::vector<QString>{ErrorBoxText("76", "Path not found")});
    EXPECT_EQ(platform.boxes.size(), 1u);
}
