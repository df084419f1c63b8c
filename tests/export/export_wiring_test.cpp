// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menu items and btnSave run the matching export, and the
// window writes what quorvane-cli writes for the same inputs.
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export_test_data.h"
#include "flows/ExportSaves.h"
#include "platform/ScriptedPlatform.h"
#include "ui/main/MainWindow.h"

using namespace quorvane;
using quorvane::test::ExportDataPath;
using quorvane::test::ReadBytes;
using quorvane::test::SameBytes;

namespace {

TEST(ExportWiring, EveryExportControlSavesItsFormat) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedPlatform platform;
    MainWindow window;
    window.SetInputTexts("100", "10", "16");
    window.Calculate();
    ASSERT_TRUE(window.State().resultsReady);
    // A box typed over after the calculation changes no save: the files
    // describe the dish that was calculated.
    window.SetInputTexts("999", "10", "16");

    struct Case {
        const char* control;
        ExportFormat format;
        const char* written;
    };
    const Case cases[] = {
        {"mnuFileSaveTxtFile", ExportFormat::Text, "dish.txt"},
        {"btnSave", ExportFormat::Text, "dish.txt"},
        {"mnuSaveDataToExcelTxtFile", ExportFormat::ExcelText, "dish.txt"},
        {"mnuFileSaveStreamFile", ExportFormat::Stream, "dish.stm"},
        {"mnuFileSaveTabularFile", ExportFormat::Tabular, "dish_acad.txt"},
        {"mnuFileSaveHPGL2File", ExportFormat::Hpgl, "dish.hpg"},
        {"mnuFileSaveCorelDrawFile", ExportFormat::Plotter, "dish.plt"},
        {"mnuFileSaveDXFFile", ExportFormat::Dxf, "dish.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ScriptedPlatform p;
        p.folderAnswers = {dir.path()};
        p.inputAnswers = {QString("dish")};
        if (auto* action = window.findChild<QAction*>(c.control)) {
            ASSERT_TRUE(action->isEnabled());
            action->trigger();
        } else if (auto* button = window.findChild<QPushButton*>(c.control)) {
            ASSERT_TRUE(button->isEnabled());
            button->click();
        } else {
            FAIL() << "no control " << c.control;
        }
        ASSERT_EQ(p.inputs.size(), 1u);
        const ExportSource source = CalculatedExportSource(window);
        EXPECT_EQ(p.inputs[0].prompt, SaveRequestFor(c.format, source).prompt);
        EXPECT_EQ(p.inputs[0].defaultText,
                  "Parabola Diameter 100 Depth 10" + QString(ExportRowFor(c.format).extension));
        const std::string written = ReadBytes((dir.path() + "/" + c.written).toStdString());
        EXPECT_TRUE(SameBytes(written, ExportBytes(c.format, source)));
        if (c.format == ExportFormat::Dxf && window.DecimalSeparator() == '.') {
            EXPECT_TRUE(SameBytes(written, ReadBytes(ExportDataPath("d100_depth10_s16.dxf"))));
        }
        EXPECT_TRUE(p.unexpected.empty());
    }
}

} // namespace

namespace {

// A row of the export table is all the window needs: its File menu item is
// there under the row's name and text, and follows the results.
TEST(ExportWiring, EveryTableRowHasAMenuItemThatFollowsTheResults) {
    ScriptedPlatform platform;
    MainWindow window;
    for (const ExportRow& row : ExportTable()) {
        SCOPED_TRACE(row.commandName);
        auto* action = window.findChild<QAction*>(row.menuName);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), row.menuText);
        EXPECT_FALSE(action->isEnabled());
    }
    window.SetInputTexts("100", "10", "16");
    window.Calculate();
    for (const ExportRow& row : ExportTable()) {
        SCOPED_TRACE(row.commandName);
        EXPECT_TRUE(window.findChild<QAction*>(row.menuName)->isEnabled());
    }
}

} // namespace
