// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Build Templates window over a finished calculation of the worked dish
// (D 1000, f/D 0.4, so f 400): its key figures, its refusals, its saves
// against the command line's bytes, its printout at true size, the unit and
// paper choices, the keyboard, and the Tools menu of the real main window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

#include "cli_runner.h"
#include "export/templates/TiledPdfWriter.h"
#include "fake_main_window.h"
#include "office/ScriptedPrinting.h"
#include "pdf_raster.h"
#include "platform/ScriptedPlatform.h"
#include "shortcut_clashes.h"
#include "test_support.h"
#include "ui/main/MainWindow.h"
#include "ui/templates/BuildTemplatesDialog.h"
#include "ui/templates/TemplatePreview.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A control to change and its new value: a text for a box, the shown text
// of a list entry, a number for the count; "" clicks an option button.
struct Edit {
    const char* control;
    QString value;
};

void Apply(QDialog& dialog, const std::vector<Edit>& edits) {
    for (const Edit& e : edits) {
        QWidget* w = dialog.findChild<QWidget*>(e.control);
        ASSERT_NE(w, nullptr) << e.control;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, e.value);
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            int index = box->findText(e.value, Qt::MatchExactly); // "m", not "mm"
            if (index < 0)
                index = box->findText(e.value, Qt::MatchStartsWith);
            ASSERT_GE(index, 0) << e.control << " " << e.value.toStdString();
            box->setCurrentIndex(index);
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            spin->setValue(e.value.toInt());
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        }
    }
}

// The key figures as the window shows them, by name; a screen reader
// reads each with its value ("Petal length: 530.87 mm").
std::map<std::string, std::string> Figures(const QWidget& dialog) {
    std::map<std::string, std::string> figures;
    for (const QLabel* l : dialog.findChildren<QLabel*>("lblFigure")) {
        const QString spoken = l->accessibleName();
        const auto colon = spoken.indexOf(": ");
        EXPECT_EQ(spoken.mid(colon + 2), l->text());
        figures[spoken.left(colon).toStdString()] = l->text().toStdString();
    }
    return figures;
}

const std::vector<const char*> kOutputButtons = {"btnSaveSvg", "btnSaveDxf", "btnSavePdf",
                                                 "btnPrint"};

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

// The main window after calculating the worked dish in the diameter and
// f/D mode, as `--diameter 1000 --fd 0.4` gives it on the command line.
class BuildTemplatesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        main.diameter = "1000";
        main.depth = "0.4";
        main.state.inputMode = InputMode::DiameterFocalRatio;
        main.state.inputMode = InputMode::DiameterFocalRatio;
        CalculateParabola(main.state.results, 1000, InputMode::DiameterFocalRatio, 0.4, 16, "1000",
                          "0.4", '.');
        main.state.resultsReady = true;
    }

    ScriptedPlatform platform;
    FakeMainWindow main;
};

} // namespace

TEST_F(BuildTemplatesWindow, ShowsTheWorkedFiguresBesideThePreview) {
    const std::string none = "n/a (curved petals)";
    struct Row {
        const char* name;
        std::vector<Edit> edits;
        std::map<std::string, std::string> figures; // those to check
    };
    const Row rows[] = {
        {"12 gore petals",
         {},
         {{"Petal length", "530.87 mm"},
          {"Seam length", "530.91 mm"},
          {"Meridian length", "530.87 mm"},
          {"Rim half-width", "130.90 mm"},
          {"Widest width", "259.15 mm"},
          {"Peak deviation", none},
          {"RMS deviation", none},
          {"Pages", "5 A4 pages (2 across, 2 down, and the calibration square)"}}},
        {"12 chord petals",
         {{"cboMethod", "chord"}},
         {{"Petal length", "514.81 mm"},
          {"Seam length", "530.87 mm"},
          {"Meridian length", "530.87 mm"},
          {"Rim half-width", "129.41 mm"},
          {"Widest width", "258.82 mm"},
          {"Peak deviation", "8.95 mm"},
          {"RMS deviation", "3.91 mm"}}},
        {"12 cone petals",
         {{"cboMethod", "cone"}},
         {{"Petal length", "529.18 mm"},
          {"Seam length", "530.87 mm"},
          {"Rim half-width", "130.90 mm"}}},
        {"24 chord petals",
         {{"cboMethod", "chord"}, {"spnCount", "24"}},
         {{"Peak deviation", "2.26 mm"}, {"RMS deviation", "0.99 mm"}}},
        {"on Letter paper",
         {{"cboPaper", "Letter"}},
         {{"Pages", "7 Letter pages (2 across, 3 down, and the calibration square)"}}},
        {"one-piece pattern",
         {{"optOnePiece", ""}},
         {{"Pattern radius", "530.87 mm"},
          {"Rim circle kept", "94.19 %"},
          {"Seam length", "480.88 mm"},
          {"Meridian length", "480.84 mm"}}},
        {"rib",
         {{"optRib", ""}},
         {{"Rib length", "501.59 mm"},
          {"Rib height", "206.71 mm"},
          {"Segments", "16"},
          {"Peak deviation", "0.61 mm"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        main.state.toolChoices.clear(); // each row as on a fresh start
        BuildTemplatesDialog dialog(main);
        dialog.show();
        Apply(dialog, row.edits);
        const auto shown = Figures(dialog);
        for (const auto& [name, value] : row.figures) {
            ASSERT_TRUE(shown.count(name)) << name;
            EXPECT_EQ(shown.at(name), value) << name;
        }
        EXPECT_FALSE(dialog.findChild<QLabel*>("lblRefusal")->isVisible());
        EXPECT_FALSE(dialog.findChild<QLabel*>("lblWarning")->isVisible());
        for (const char* button : kOutputButtons)
            EXPECT_TRUE(dialog.findChild<QPushButton*>(button)->isEnabled()) << button;
        // The preview draws the part to scale: the outline fills it one way.
        auto* preview = dialog.findChild<TemplatePreview*>();
        preview->grab();
        const templates::Rect box = dialog.Outcome().Drawing().Bounds();
        EXPECT_GT(preview->Scale(), 0);
        EXPECT_LE(box.width * preview->Scale(), preview->width());
        EXPECT_LE(box.height * preview->Scale(), preview->height());
    }
}

TEST_F(BuildTemplatesWindow, PreviewLabelsStandClearOfThePart) {
    // The part's name and the dish ("D 1000.00  f 400.00 mm") are read in
    // a band of their own: no outline or centre line runs through them.
    const std::pair<const char*, std::vector<Edit>> rows[] = {
        {"petals", {}}, {"one-piece pattern", {{"optOnePiece", ""}}}, {"rib", {{"optRib", ""}}}};
    for (const auto& [name, edits] : rows) {
        SCOPED_TRACE(name);
        main.state.toolChoices.clear();
        BuildTemplatesDialog dialog(main);
        dialog.show();
        Apply(dialog, edits);
        auto* preview = dialog.findChild<TemplatePreview*>();
        preview->grab();
        const QRectF labels = preview->LabelArea(), part = preview->PartArea();
        ASSERT_FALSE(labels.isEmpty());
        ASSERT_FALSE(part.isEmpty());
        EXPECT_FALSE(labels.intersects(part));
        EXPECT_TRUE(QRectF(preview->rect()).contains(labels));
        EXPECT_TRUE(QRectF(preview->rect()).contains(part));
    }
}

TEST_F(BuildTemplatesWindow, WarnsOfPetalsThatFitPoorly) {
    // The same warning as the command line's, beside parts that can still
    // be saved; it goes when the choice is mended.
    const std::string cone = "Warning: the petals' centre lines are 1.37 % shorter than the "
                             "dish's meridian; more petals or chord strips fit better.";
    struct Row {
        const char* name;
        std::vector<Edit> edits;
        std::string warning;
    };
    const Row rows[] = {
        {"6 cone petals", {{"cboMethod", "cone"}, {"spnCount", "6"}}, cone},
        {"then 8", {{"cboMethod", "cone"}, {"spnCount", "6"}, {"spnCount", "8"}}, ""},
        {"6 chord strips", {{"cboMethod", "chord"}, {"spnCount", "6"}}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        main.state.toolChoices.clear(); // each row as on a fresh start
        BuildTemplatesDialog dialog(main);
        dialog.show();
        Apply(dialog, row.edits);
        auto* warning = dialog.findChild<QLabel*>("lblWarning");
        EXPECT_EQ(warning->isVisible(), !row.warning.empty());
        EXPECT_EQ(warning->text().toStdString(), row.warning);
        for (const char* button : kOutputButtons)
            EXPECT_TRUE(dialog.findChild<QPushButton*>(button)->isEnabled()) << button;
    }
}

TEST_F(BuildTemplatesWindow, ShowsRefusalsInTheWindow) {
    struct Row {
        const char* name;
        std::vector<Edit> edits;
        std::string message;
        char separator = '.';
    };
    const std::string base = "The base line must lie below the rib's top edge: the base height "
                             "must be more than ";
    const std::string rings =
        "Each ring slot must lie inside the rib, clear of its ends and of the other slots.";
    const Row rows[] = {
        {"hub at the rim",
         {{"txtHub", "500"}},
         "The hub radius must be at least 0 and smaller than the dish's radius."},
        {"hub not a number", {{"txtHub", "1O"}}, "Please enter a number for the hub radius."},
        {"allowance below 0", {{"txtAllowance", "-1"}}, "The seam allowance must be 0 or more."},
        {"margins fill the page",
         {{"txtMargin", "120"}},
         "The margin leaves less than half of each page's printable width as new paper: make it "
         "at most 50 mm."},
        {"margin nearer the edge than a printer prints",
         {{"txtMargin", "5"}},
         "The margin must be at least 6 mm: most printers print nothing nearer the paper's edge."},
        {"overlap leaving little new paper",
         {{"txtOverlap", "189.9"}},
         "The overlap leaves less than half of each page's printable width as new paper: make it "
         "at most 91 mm."},
        {"overlap empty", {{"txtOverlap", ""}}, "Please enter a number for the overlap."},
        {"rib base too high", {{"optRib", ""}, {"txtBase", "150"}}, base + "159.25."},
        {"rib base too high, decimal comma",
         {{"optRib", ""}, {"txtBase", "150"}},
         base + "159,25.",
         ','},
        {"rib rings overlapping", {{"optRib", ""}, {"txtRings", "200; 202"}}, rings},
        {"rib ring slot too near the rim end",
         {{"optRib", ""}, {"txtRings", "499"}},
         "Each ring slot must leave a wall as thick as the skin before the rib's ends: ring radii "
         "from 4.50 to 497.08."},
        {"rib kerf as wide as the skin",
         {{"optRib", ""}, {"txtKerf", "3"}, {"txtRings", "200"}},
         "For ring slots the kerf must be smaller than the thickness."},
        {"hub beyond the largest length",
         {{"txtHub", "1e308"}},
         "The hub radius must be at most 100000 mm."},
        {"diameter empty", {{"txtDiameter", ""}}, "Please enter a number for the diameter."},
        {"diameter beyond the largest",
         {{"txtDiameter", "1e6"}},
         "The diameter must be from 1 to 100000 mm."},
        {"f/D of 0", {{"txtDepth", "0"}}, "The f/D must be from 0.01 to 100."},
        {"depth not a number",
         {{"cboDishBy", "depth"}, {"txtDepth", "x"}},
         "Please enter a number for the depth."},
        {"rib of a dish too small",
         {{"optRib", ""}, {"txtDiameter", "1e-3"}},
         "The diameter must be from 1 to 100000 mm."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        main.separator = row.separator;
        main.state.toolChoices.clear(); // each row as on a fresh start
        BuildTemplatesDialog dialog(main);
        dialog.show();
        Apply(dialog, row.edits);
        auto* refusal = dialog.findChild<QLabel*>("lblRefusal");
        EXPECT_TRUE(refusal->isVisible());
        EXPECT_EQ(refusal->text().toStdString(), row.message);
        // A screen reader reads the reason, not only "Refusal".
        EXPECT_EQ(refusal->accessibleName().toStdString(), "Refusal: " + row.message);
        EXPECT_EQ(refusal->accessibleDescription().toStdString(), row.message);
        EXPECT_TRUE(Figures(dialog).empty());
        for (const char* button : kOutputButtons)
            EXPECT_FALSE(dialog.findChild<QPushButton*>(button)->isEnabled()) << button;
        auto* preview = dialog.findChild<TemplatePreview*>();
        preview->grab();
        EXPECT_EQ(preview->Scale(), 0);
        EXPECT_EQ(preview->accessibleDescription().toStdString(), row.message);
    }
    // Mending the input brings the part back.
    BuildTemplatesDialog dialog(main);
    dialog.show();
    Apply(dialog, {{"txtHub", "500"}, {"txtHub", "50"}});
    EXPECT_FALSE(dialog.findChild<QLabel*>("lblRefusal")->isVisible());
    EXPECT_FALSE(Figures(dialog).empty());
}

// The dish has boxes of its own: they start with the main window's dish as
// its calculation took it and take decimal sizes in any unit from there; a
// refused size marks its box.
TEST_F(BuildTemplatesWindow, TheDishHasBoxesOfItsOwn) {
    {
        main.state.toolChoices.clear(); // each row as on a fresh start
        BuildTemplatesDialog dialog(main);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtDiameter")->text(), "1000");
        EXPECT_EQ(dialog.findChild<QComboBox*>("cboDishBy")->currentText(), "f/D");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtDepth")->text(), "0.4");
        const auto figures = Figures(dialog);
        EXPECT_EQ(figures.at("Petal length"), "530.87 mm");

        // The other second size of the same dish; back again.
        Apply(dialog, {{"cboDishBy", "depth"}});
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtDepth")->text(), "156.25");
        EXPECT_EQ(Figures(dialog).at("Petal length"), "530.87 mm");
        Apply(dialog, {{"cboDishBy", "f/D"}});
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtDepth")->text(), "0.4");

        // The depth 39.9 stays 39.9 (the main window would make it 40).
        Apply(dialog, {{"cboDishBy", "depth"}, {"txtDepth", "39.9"}});
        ASSERT_TRUE(dialog.Outcome().petals);
        EXPECT_DOUBLE_EQ(dialog.Outcome().petals->dish.Depth(), 39.9);

        // A 3.0 m dish 0.45 m deep.
        Apply(dialog, {{"cboUnit", "m"}, {"txtDiameter", "3.0"}, {"txtDepth", "0.45"}});
        ASSERT_TRUE(dialog.Outcome().petals);
        EXPECT_DOUBLE_EQ(dialog.Outcome().petals->dish.focalLength, 1.25);
        EXPECT_EQ(dialog.Outcome().petals->unit, quorvane::LengthUnit::Metre);

        Apply(dialog, {{"txtDiameter", "abc"}});
        auto* diameter = dialog.findChild<QLineEdit*>("txtDiameter");
        EXPECT_EQ(diameter->toolTip(), "Please enter a number for the diameter.");
        EXPECT_FALSE(dialog.Outcome().Calculated());
        Apply(dialog, {{"txtDiameter", "3"}});
        EXPECT_TRUE(diameter->toolTip().isEmpty());
        EXPECT_TRUE(dialog.Outcome().Calculated());
    }
    // Before any Calculate the boxes take the main window's texts.
    FakeMainWindow fresh;
    fresh.diameter = "48.5";
    fresh.depth = "6.25";
    fresh.state.inputMode = InputMode::DiameterDepth;
    BuildTemplatesDialog dialog(fresh);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtDiameter")->text(), "48.5");
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboDishBy")->currentText(), "depth");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtDepth")->text(), "6.25");
    ASSERT_TRUE(dialog.Outcome().petals);
    EXPECT_DOUBLE_EQ(dialog.Outcome().petals->dish.diameter, 48.5);
}

TEST_F(BuildTemplatesWindow, SavesWriteTheBytesOfTheCommandLine) {
    struct Row {
        const char* button;
        std::vector<Edit> edits;
        QString defaultName;
        std::vector<std::string> cli;
        std::vector<std::string> dish = {"--diameter", "1000", "--fd", "0.4"};
    };
    const Row rows[] = {
        {"btnSaveSvg",
         {},
         "Gore Petals 12 Diameter 1000 mm f-D 0.4.svg",
         {"petals", "--count", "12", "--format", "svg"}},
        {"btnSaveDxf",
         {{"cboMethod", "chord"}, {"cboUnit", "cm"}, {"txtAllowance", "1.5"}},
         // The main window's 1000 taken in centimetres.
         "Chord Petals 12 Diameter 1000 cm f-D 0.4.dxf",
         {"petals", "--count", "12", "--method", "chord", "--unit", "cm", "--allowance", "1.5",
          "--format", "dxf"}},
        {"btnSavePdf",
         {{"optOnePiece", ""}, {"spnCount", "8"}, {"cboPaper", "Letter"}},
         "One-piece Pattern 8 Diameter 1000 mm f-D 0.4.pdf",
         {"petals", "--count", "8", "--method", "flower", "--paper", "letter", "--format", "pdf"}},
        {"btnSavePdf",
         {{"optRib", ""}, {"txtKerf", "0.5"}, {"txtRings", "200 350"}, {"txtMargin", "15"}},
         "Rib Diameter 1000 mm f-D 0.4.pdf",
         {"ribs", "--kerf", "0.5", "--rings", "200 350", "--margin", "15", "--format", "pdf"}},
        // The window's own dish: decimal, in metres, by its depth.
        {"btnSaveDxf",
         {{"cboUnit", "m"},
          {"txtDiameter", "0.6"},
          {"cboDishBy", "depth"},
          {"txtDepth", "0.09375"},
          {"cboMethod", "chord"}},
         "Chord Petals 12 Diameter 0.6 m Depth 0.09375 m.dxf",
         {"petals", "--count", "12", "--method", "chord", "--unit", "m", "--format", "dxf"},
         {"--diameter", "0.6", "--depth", "0.09375"}},
        {"btnSaveSvg",
         {{"optRib", ""}, {"cboUnit", "cm"}, {"txtDiameter", "380"}, {"txtDepth", "0.5947"}},
         "Rib Diameter 380 cm f-D 0.5947.svg",
         // The skin's 3 mm is 0.3 cm, as the command line's default.
         {"ribs", "--unit", "cm", "--format", "svg"},
         {"--diameter", "380", "--fd", "0.5947"}},
    };
    ScratchFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.defaultName.toStdString());
        main.state.toolChoices.clear(); // each row as on a fresh start
        BuildTemplatesDialog dialog(main);
        dialog.show();
        Apply(dialog, row.edits);
        platform.folderAnswers = {QString::fromStdString(folder.path().string())};
        platform.inputAnswers = {QStringLiteral("part")};
        platform.boxAnswers = {BoxAnswer::No};
        platform.inputs.clear();
        platform.boxes.clear();
        QTest::mouseClick(dialog.findChild<QPushButton*>(row.button), Qt::LeftButton);

        ASSERT_EQ(platform.inputs.size(), 1u);
        EXPECT_EQ(platform.inputs[0].defaultText, row.defaultName);
        const QString extension = row.defaultName.right(4);
        EXPECT_EQ(platform.inputs[0].prompt,
                  "Please Enter the Filename (ending with \"" + extension + "\")");
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].caption, "View Saved File?");
        EXPECT_TRUE(platform.boxes[0].text.startsWith("The template of "));
        std::vector<std::string> args = {"--decimal-separator", "."};
        args.insert(args.end(), row.cli.begin(), row.cli.end());
        args.insert(args.end(), row.dish.begin(), row.dish.end());
        const CliRun cli = RunCli(args);
        ASSERT_EQ(cli.status, 0) << cli.err;
        EXPECT_TRUE(SameBytes(ReadBytes(folder / ("part" + extension.toStdString())), cli.out));
    }
    EXPECT_TRUE(platform.unexpected.empty());
    EXPECT_TRUE(platform.shellOpened.empty());
}

TEST_F(BuildTemplatesWindow, TheSaveConfirmationNamesThePart) {
    struct Row {
        std::vector<Edit> edits;
        QString part;
    };
    const Row rows[] = {
        {{}, "template of 12 gore petals"},
        {{{"cboMethod", "chord"}, {"spnCount", "24"}}, "template of 24 chord petals"},
        {{{"optOnePiece", ""}, {"spnCount", "8"}}, "template of the one-piece pattern of 8 wedges"},
        {{{"optRib", ""}}, "template of the rib"},
    };
    ScratchFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.part.toStdString());
        main.state.toolChoices.clear();
        BuildTemplatesDialog dialog(main);
        Apply(dialog, row.edits);
        platform.folderAnswers = {QString::fromStdString(folder.path().string())};
        platform.inputAnswers = {QStringLiteral("part.svg")};
        platform.boxAnswers = {BoxAnswer::No};
        platform.boxes.clear();
        dialog.Save(TemplateFile::Svg);
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text,
                  "The " + row.part + " was saved to \r\n" +
                      QString::fromStdString((folder / "part.svg").string()));
    }
}

TEST_F(BuildTemplatesWindow, PrintsTheTiledPagesAtTrueSize) {
    ScratchFolder folder;
    const std::string pdf = (folder / "printed.pdf").string();
    ScriptedPrinting printing;
    printing.pdfPath = QString::fromStdString(pdf);
    printing.resolution = 300;
    BuildTemplatesDialog dialog(main);
    dialog.show();
    platform.printAnswers.push_back(PrintChoice{});
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
    // The print dialog came first, offering the five pages.
    ASSERT_EQ(platform.printDialogs, std::vector<int>{5});
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Printout is completed!");

    // The pages of the PDF file: the cover with the square, then 2 x 2 tiles.
    const templates::TiledPdfLayout layout = dialog.Outcome().printout;
    ASSERT_EQ(layout.pages, 5);
    EXPECT_EQ(Shell("pdfinfo '" + pdf + "' | grep -q '^Pages: *5$'"), 0);
    EXPECT_EQ(Shell("pdfinfo '" + pdf + "' | grep -q '^Page size: .*(A4)$'"), 0);
    // The calibration square measures 100 mm on the sheet.
    const std::string stem = (folder / "page").string();
    ASSERT_EQ(Shell("pdftoppm -gray -r 100 -f 1 -l 1 -singlefile '" + pdf + "' '" + stem + "'"), 0);
    const Raster page = ReadPgm(stem + ".pgm");
    const double px = 100 / 25.4, pageH = 297;
    const templates::Rect& sq = layout.calibrationSquare;
    const int x0 = static_cast<int>((sq.x - 2.5) * px),
              x1 = static_cast<int>((sq.Right() + 2.5) * px);
    const int y0 = static_cast<int>((pageH - sq.Top() - 2.5) * px);
    const int y1 = static_cast<int>((pageH - sq.y + 2.5) * px);
    EXPECT_NEAR(LongestRun(page, true, x0, y0, x1, y1), 100 * px, 2.5);
    EXPECT_NEAR(LongestRun(page, false, x0, y0, x1, y1), 100 * px, 2.5);

    // Pages 3 to 4 of the dialog's range: two pages, labelled as in the PDF.
    std::filesystem::remove(pdf);
    platform.printAnswers.push_back(PrintChoice{1, 3, 4, {}});
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
    EXPECT_EQ(Shell("pdfinfo '" + pdf + "' | grep -q '^Pages: *2$'"), 0);
    EXPECT_EQ(Shell("pdftotext -f 1 -l 1 '" + pdf + "' - | grep -q 'page 3 of 5'"), 0);
    EXPECT_EQ(platform.boxes.size(), 2u);

    // Cancelling the dialog prints nothing and says nothing.
    std::filesystem::remove(pdf);
    platform.printAnswers.push_back(std::nullopt);
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.printDialogs.size(), 3u);
    EXPECT_TRUE(platform.unexpected.empty());

    // Without a default printer the dialog still opens, and a file chosen
    // in it gets the pages.
    printing.hasDefaultPrinter = false;
    const std::string toFile = (folder / "to-file.pdf").string();
    platform.printAnswers.push_back(PrintChoice{1, 0, 0, QString::fromStdString(toFile)});
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
    EXPECT_EQ(platform.printDialogs.size(), 4u);
    EXPECT_TRUE(platform.ErrorTexts().empty());
    ASSERT_EQ(platform.boxes.size(), 3u);
    EXPECT_EQ(platform.boxes[2].text, "Printout is completed!");
    EXPECT_EQ(Shell("pdfinfo '" + toFile + "' | grep -q '^Pages: *5$'"), 0);
    // Neither a printer nor a file chosen: the error box says so, after the dialog.
    platform.printAnswers.push_back(PrintChoice{});
    QTest::mouseClick(dialog.findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
    EXPECT_EQ(platform.printDialogs.size(), 5u);
    ASSERT_EQ(platform.ErrorTexts().size(), 1u);
    EXPECT_TRUE(platform.ErrorTexts()[0].contains("There is no default printer."));
    EXPECT_TRUE(platform.unexpected.empty());
}

TEST_F(BuildTemplatesWindow, APartTooLargeToPrintStillSavesAsSvgAndDxf) {
    main.diameter = "32766";
    CalculateParabola(main.state.results, 32766, InputMode::DiameterFocalRatio, 0.4, 16, "32766",
                      "0.4", '.');
    BuildTemplatesDialog dialog(main);
    dialog.show();
    Apply(dialog, {{"spnCount", "4"}});
    auto* refusal = dialog.findChild<QLabel*>("lblRefusal");
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_EQ(refusal->text().toStdString(),
              "The part needs 8647 pages, more than the 500 a PDF or a printout may have: save it "
              "as DXF or SVG for a plotter or a print shop, or choose a smaller part.");
    EXPECT_EQ(Figures(dialog)["Pages"],
              "8647 A4 pages (131 across, 66 down, and the calibration square)");
    for (const char* button : kOutputButtons)
        EXPECT_EQ(dialog.findChild<QPushButton*>(button)->isEnabled(),
                  std::string(button) == "btnSaveSvg" || std::string(button) == "btnSaveDxf")
            << button;
}

TEST_F(BuildTemplatesWindow, EveryShortcutReachesOneControl) {
    BuildTemplatesDialog dialog(main);
    const test::Mnemonics keys = test::MnemonicsOf(dialog);
    EXPECT_EQ(keys.clashes, std::vector<std::string>{});
    EXPECT_GT(keys.count, 15u);
}

TEST_F(BuildTemplatesWindow, ANewUnitConvertsEveryTypedLengthAndTakesTheDishInIt) {
    BuildTemplatesDialog dialog(main);
    dialog.show();
    auto text = [&](const char* name) {
        return dialog.findChild<QLineEdit*>(name)->text().toStdString();
    };
    Apply(dialog,
          {{"optRib", ""}, {"txtMargin", "12"}, {"txtRings", "200 350.5"}, {"cboUnit", "in"}});
    // As finely as typed, and at least to 0.0001 in; 3 mm never becomes 3 in.
    // The main window's dish has no unit of its own: the window's unit is
    // its unit, here and the next time the window opens.
    const std::pair<const char*, const char*> shown[] = {
        {"txtDiameter", "1000"},       {"txtDepth", "0.4"},
        {"txtThickness", "0.1181"},    {"txtKerf", "0"},
        {"txtRings", "7.874 13.7992"}, {"txtMargin", "0.4724"},
        {"txtOverlap", "0.3937"},      {"txtHub", "0"}};
    for (const auto& [box, value] : shown)
        EXPECT_EQ(text(box), value) << box;
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtHub")->accessibleDescription(), "in");
    // The calculation takes the typed lengths exactly, not the shown digits.
    ASSERT_TRUE(dialog.Outcome().rib);
    EXPECT_DOUBLE_EQ(dialog.Outcome().rib->dish.diameter, 1000);
    EXPECT_DOUBLE_EQ(dialog.Outcome().rib->rib.options.thickness, 3 / 25.4);
    EXPECT_EQ(Figures(dialog)["Rib length"], "500.0626 in");
    // A length typed in inches is an inch.
    Apply(dialog, {{"txtKerf", "0.01"}});
    EXPECT_DOUBLE_EQ(dialog.Outcome().rib->rib.options.kerf, 0.01);
    // Back in millimetres the typed texts return, not a rounded 11.9888.
    Apply(dialog, {{"cboUnit", "mm"}});
    for (const auto& [box, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"txtDiameter", "1000"},
                                                                    {"txtMargin", "12"},
                                                                    {"txtOverlap", "10"},
                                                                    {"txtThickness", "3"},
                                                                    {"txtRings", "200 350.5"},
                                                                    {"txtKerf", "0.254"}})
        EXPECT_EQ(text(box), value) << box;
    EXPECT_EQ(Figures(dialog)["Rib length"], "501.84 mm"); // with the kerf of 0.254 mm
    // A diameter typed here is a length like the others.
    Apply(dialog, {{"txtDiameter", "1200"}, {"cboUnit", "cm"}});
    EXPECT_EQ(text("txtDiameter"), "120");
    ASSERT_TRUE(dialog.Outcome().rib);
    EXPECT_DOUBLE_EQ(dialog.Outcome().rib->dish.diameter, 120);
}

TEST_F(BuildTemplatesWindow, KeepsItsChoicesAndSharesTheUnit) {
    {
        BuildTemplatesDialog dialog(main);
        dialog.show();
        Apply(dialog, {{"cboUnit", "in"},
                       {"optRib", ""},
                       {"txtKerf", "0.01"},
                       {"txtRings", "5 10"},
                       {"cboPaper", "Letter"},
                       {"cboMethod", "cone"},
                       {"spnCount", "9"}});
    }
    // Opened again, the window has every choice back, and the main window's
    // dish (1000, f/D 0.4) is in inches: the unit the user works in.
    BuildTemplatesDialog dialog(main);
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboUnit")->currentText(), "in");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("optRib")->isChecked());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtKerf")->text(), "0.01");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtRings")->text(), "5 10");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtThickness")->text(), "0.1181");
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboPaper")->currentText(), "Letter");
    EXPECT_EQ(dialog.findChild<QComboBox*>("cboMethod")->currentText(), "cone: tangent cones");
    EXPECT_EQ(dialog.findChild<QSpinBox*>("spnCount")->value(), 9);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtDiameter")->text(), "1000");
    ASSERT_TRUE(dialog.Outcome().rib);
    EXPECT_EQ(dialog.Outcome().rib->unit, LengthUnit::Inch);
    EXPECT_DOUBLE_EQ(dialog.Outcome().rib->rib.options.kerf, 0.01);
    EXPECT_EQ(main.state.toolChoices.at("unit"), "in");
    EXPECT_EQ(main.state.toolChoices.at("templates.kerf"), "0.01\tin");
    EXPECT_EQ(main.state.toolChoices.at("templates.thickness"), "3\tmm");
}

TEST_F(BuildTemplatesWindow, PaperFollowsTheLocale) {
    const QLocale before;
    const std::pair<QLocale, QString> rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "Letter"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "A4"},
        {QLocale(QLocale::German, QLocale::Germany), "A4"},
    };
    for (const auto& [locale, paper] : rows) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        main.state.toolChoices.clear(); // each row as on a fresh start
        BuildTemplatesDialog dialog(main);
        EXPECT_EQ(dialog.findChild<QComboBox*>("cboPaper")->currentText(), paper);
        EXPECT_EQ(dialog.findChild<QComboBox*>("cboUnit")->currentText(), "mm");
    }
    QLocale::setDefault(before);
}

TEST_F(BuildTemplatesWindow, WorksFromTheKeyboard) {
    BuildTemplatesDialog dialog(main);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Every control a user can reach has a name for screen readers.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const QWidget* owner = w->parentWidget();
        const bool inList =
            qobject_cast<const QComboBox*>(owner) || qobject_cast<const QAbstractSpinBox*>(owner);
        if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w) && !inList) {
            EXPECT_FALSE(w->accessibleName().isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
    // A caption's underlined letter moves the focus to its box; Enter in a
    // box saves nothing.
    QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QLineEdit*>("txtHub"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(platform.folders.empty());
    EXPECT_TRUE(dialog.isVisible());
    // Esc closes the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(BuildTemplatesMenu, OpensFromTheToolsMenuAfterACalculation) {
    ScriptedPlatform platform;
    MainWindow window;
    window.show();
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.back()->text(), "&Tools");
    QAction* item = window.findChild<QAction*>("mnuToolsBuildTemplates");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(menus.back()->menu()->actions().front(), item);
    EXPECT_EQ(item->text(), "Build &Templates...");
    EXPECT_FALSE(item->isEnabled());

    window.findChild<QAction*>("mnuOptionsInputsDiamfoverD")->trigger();
    const std::pair<const char*, const char*> texts[] = {
        {"txtDiameter", "1000"}, {"txtDepth", "0.4"}, {"txtPoints", "16"}};
    for (const auto& [box, text] : texts) {
        auto* edit = window.findChild<QLineEdit*>(box);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QTest::mouseClick(window.findChild<QPushButton*>("btnCalculate"), Qt::LeftButton);
    ASSERT_TRUE(item->isEnabled());

    std::map<std::string, std::string> figures;
    QTimer::singleShot(0, &window, [&] {
        if (auto* d = qobject_cast<BuildTemplatesDialog*>(QApplication::activeModalWidget())) {
            figures = Figures(*d);
            d->reject();
        }
    });
    item->trigger();
    EXPECT_EQ(figures["Petal length"], "530.87 mm");
    EXPECT_EQ(figures["Widest width"], "259.15 mm");
    EXPECT_TRUE(platform.unexpected.empty());
}
