// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file the program writes, written where it cannot be: into a folder
// that does not exist, into a read-only folder, onto a full disk and onto a
// device (/dev/full). Each save
// runs through its real controls on the real main window (or, for the feed
// results, the real calculator windows), must end in its error box and must
// claim nothing: no saved-to message, no "View Saved File?", no desktop open.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

#include "core/RuntimeError.h"
#include "flows/ConfigsFlows.h"
#include "hardening_support.h"
#include "office/ScriptedPrinting.h"
#include "office/ScriptedSpreadsheet.h"
#include "platform/ScriptedPlatform.h"
#include "settings/ConfigsFile.h"
#include "ui/feed/CentredFeedDialog.h"
#include "ui/feed/OffsetFeedDialog.h"
#include "ui/main/MainWindow.h"

using namespace quorvane;
using namespace quorvane::test;

namespace {

enum class Place { MissingFolder, ReadOnlyFolder, FullDisk, Device };

struct ExpectedError {
    int number;
    const char* description;
};

ExpectedError ErrorFor(Place place) {
    switch (place) {
    case Place::MissingFolder:
        return {errors::kPathNotFound, errors::kPathNotFoundText};
    case Place::ReadOnlyFolder:
        return {errors::kPermissionDenied, errors::kPermissionDeniedText};
    case Place::FullDisk:
        return {errors::kDiskFull, errors::kDiskFullText};
    case Place::Device:
        break;
    }
    // No regular file: refused before it is opened.
    return {errors::kPathFileAccess, errors::kPathFileAccessText};
}

void Click(QWidget& parent, const char* button) {
    auto* b = parent.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    b->click();
}

void Trigger(QWidget& window, const char* item) {
    auto* a = window.findChild<QAction*>(item);
    ASSERT_NE(a, nullptr) << item;
    ASSERT_TRUE(a->isEnabled()) << item;
    a->trigger();
}

void SetBox(QWidget& parent, const char* name, const QString& text) {
    auto* box = parent.findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    box->setText(text);
}

std::string BoxTexts(const ScriptedPlatform& p) {
    std::string all;
    for (const RecordedBox& b : p.boxes)
        all += "[" + b.caption.toStdString() + "] " + b.text.toStdString() + "\n";
    return all;
}

// One way the user saves a file, and the name the file gets when the name
// box is answered with "dish".
struct SaveTarget {
    const char* what;
    const char* writtenName;
    std::function<void(MainWindow&)> run;
};

std::vector<SaveTarget> SaveTargets() {
    auto menu = [](const char* item) { return [item](MainWindow& w) { Trigger(w, item); }; };
    return {
        {"plain text (menu)", "dish.txt", menu("mnuFileSaveTxtFile")},
        {"plain text (btnSave)", "dish.txt", [](MainWindow& w) { Click(w, "btnSave"); }},
        {"spreadsheet text", "dish.txt", menu("mnuSaveDataToExcelTxtFile")},
        {"STREAM", "dish.stm", menu("mnuFileSaveStreamFile")},
        {"tabular", "dish_acad.txt", menu("mnuFileSaveTabularFile")},
        {"HP-GL/2", "dish.hpg", menu("mnuFileSaveHPGL2File")},
        {"plotter", "dish.plt", menu("mnuFileSaveCorelDrawFile")},
        {"DXF", "dish.dxf", menu("mnuFileSaveDXFFile")},
        {"input values", "dish.txt", menu("mnuFileSaveInputValues")},
        {"bitmap", "dish.bmp", menu("mnuFileSaveGraphicToBmp")},
        {"centred feed results", "dish.txt",
         [](MainWindow& w) {
             CentredFeedDialog feed(w);
             SetBox(feed, "txtFreq", "2450");
             feed.findChild<QRadioButton*>("optUnits(0)")->setChecked(true); // calculates
             ASSERT_FALSE(feed.Values().resultText.empty());
             Click(feed, "btnSave");
         }},
        {"offset feed results", "dish.txt",
         [](MainWindow& w) {
             OffsetFeedDialog feed(w);
             SetBox(feed, "txtFreq", "2750");
             SetBox(feed, "txtLargeDiameter", "333");
             SetBox(feed, "txtSmallDiameter", "222");
             SetBox(feed, "txtDepth", "11");
             SetBox(feed, "txtOdepthPosition", "123");
             Click(feed, "btnCalc");
             ASSERT_FALSE(feed.Values().resultText.empty());
             Click(feed, "btnSave");
         }},
    };
}

class HardeningFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        previousFolders = CurrentConfigsFolders();
        SetConfigsFoldersForTesting(ConfigsFolders{Path("program"), Path("user")});
        window = std::make_unique<MainWindow>();
        window->show();
        window->SetInputTexts("100", "10", "16");
        window->Calculate();
        ASSERT_TRUE(window->State().resultsReady);
        ASSERT_TRUE(platform.boxes.empty());
    }
    void TearDown() override {
        window.reset();
        SetConfigsFoldersForTesting(previousFolders);
        EXPECT_TRUE(platform.unexpected.empty());
    }

    ConfigsFolders previousFolders; // this run's, restored afterwards

    QString Path(const QString& name) const { return scratch.path() + "/" + name; }

    // Runs every save into `folder` and checks the one error box and that
    // nothing claims success. `check` looks at the folder afterwards.
    void SaveEverythingInto(const QString& folder, Place place,
                            const std::function<void(const SaveTarget&)>& check) {
        const ExpectedError error = ErrorFor(place);
        const QString errorText = ErrorBoxText(QString::number(error.number), error.description);
        for (const SaveTarget& target : SaveTargets()) {
            SCOPED_TRACE(target.what);
            ScriptedPlatform p;
            p.folderAnswers = {folder};
            p.inputAnswers = {QString("dish")};
            target.run(*window);

            EXPECT_TRUE(p.unexpected.empty()) << p.unexpected.front().toStdString();
            EXPECT_TRUE(p.folderAnswers.empty() && p.inputAnswers.empty())
                << "the folder and the name were both asked for";
            // The error box and nothing else: no saved-to message, no
            // "View Saved File?" question.
            ASSERT_EQ(p.boxes.size(), 1u) << BoxTexts(p);
            EXPECT_EQ(p.boxes[0].caption, "Error");
            EXPECT_EQ(p.boxes[0].text, errorText);
            EXPECT_EQ(p.boxes[0].buttons, BoxButtons::Ok);
            EXPECT_TRUE(p.shellOpened.empty());
            check(target);
        }
    }

    QTemporaryDir scratch;
    ScriptedPlatform platform;
    ScriptedPrinting printers;
    ScriptedSpreadsheet spreadsheet;
    std::unique_ptr<MainWindow> window;
};

TEST_F(HardeningFiles, SavesIntoAMissingFolder) {
    const QString missing = Path("gone/deeper");
    SaveEverythingInto(missing, Place::MissingFolder, [&](const SaveTarget&) {
        EXPECT_FALSE(QFileInfo::exists(Path("gone"))) << "no folder is made on the way";
    });
}

TEST_F(HardeningFiles, SavesIntoAReadOnlyFolder) {
    ReadOnlyFolder folder(Path("read-only"));
    if (!folder.Ready())
        GTEST_SKIP() << "No read-only folder could be made: " << folder.Why();
    SaveEverythingInto(folder.Path(), Place::ReadOnlyFolder, [&](const SaveTarget&) {
        EXPECT_TRUE(FolderEntries(folder.Path()).isEmpty());
    });
}

// A full disk: every save fails with its box, and the file saved there
// before keeps every byte (no cut or empty file, no temporary file left).
TEST_F(HardeningFiles, SavesOntoAFullDiskKeepTheOldFile) {
    std::vector<std::pair<QString, std::string>> previous;
    for (const SaveTarget& target : SaveTargets()) {
        const QString name = QString::fromLatin1(target.writtenName);
        if (std::none_of(previous.begin(), previous.end(),
                         [&](const auto& f) { return f.first == name; }))
            previous.push_back({name, "the previous " + name.toStdString() + "\r\n"});
    }
    FullFolder folder(Path("full-disk"), previous);
    if (!folder.Ready())
        GTEST_SKIP() << "No full file system could be made: " << folder.Why();
    const QStringList before = FolderEntries(folder.Path());
    SaveEverythingInto(folder.Path(), Place::FullDisk, [&](const SaveTarget& target) {
        EXPECT_EQ(FolderEntries(folder.Path()), before);
        QFile kept(folder.Path() + "/" + target.writtenName);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll().toStdString(),
                  "the previous " + std::string(target.writtenName) + "\r\n");
    });
}

// A name that leads to a device is no file to replace: refused before it is
// opened, and the link stays.
TEST_F(HardeningFiles, SavesOntoADevice) {
    const QString folder = Path("full");
    for (const SaveTarget& target : SaveTargets()) {
        if (!QFileInfo(folder + "/" + target.writtenName).isSymLink()) {
            ASSERT_TRUE(LinkToDevFull(folder, target.writtenName));
        }
    }
    const QStringList before = FolderEntries(folder);
    SaveEverythingInto(folder, Place::Device, [&](const SaveTarget& target) {
        EXPECT_EQ(FolderEntries(folder), before);
        const QFileInfo written(folder + "/" + target.writtenName);
        EXPECT_TRUE(written.isSymLink());
        EXPECT_EQ(written.symLinkTarget(), "/dev/full");
    });
}

// configs.txt is written when the main window closes. It goes into the
// program's folder, or into the user's folder when the program's folder
// refuses it; the box shows only when neither place takes it.
TEST_F(HardeningFiles, SettingsAtExitWhereNeitherPlaceTakesThem) {
    ReadOnlyFolder readOnly(Path("read-only"));
    ASSERT_TRUE(LinkToDevFull(Path("device-program"), kConfigsFileName));
    ASSERT_TRUE(LinkToDevFull(Path("device-user"), kConfigsFileName));
    MarkPortable(Path("device-program"));
    // Both places on a full disk, each holding the colours saved before.
    const std::string previous = FormatConfigs(1, 2);
    FullFolder full(Path("full-disk"), {{kPortableMarkerName, ""},
                                        {kConfigsFileName, previous},
                                        {QString("user/") + kConfigsFileName, previous}});
    struct Case {
        const char* what;
        Place place;
        QString programFolder;
        QString userFolder;
    };
    const Case cases[] = {
        // A file stands where the user's folder would have to be made.
        {"missing", Place::MissingFolder, Path("gone/program"), "/dev/null/quorvane"},
        {"read-only", Place::ReadOnlyFolder, readOnly.Path(), readOnly.Path()},
        {"device", Place::Device, Path("device-program"), Path("device-user")},
        {"full disk", Place::FullDisk, full.Path(), full.Path() + "/user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.place == Place::ReadOnlyFolder && !readOnly.Ready())
            continue; // reported as a skip below
        if (c.place == Place::FullDisk && !full.Ready())
            continue;
        ScriptedPlatform p;
        MainWindow w; // reads the settings of the scratch folders
        w.State().foregroundColor = 255;
        SetConfigsFoldersForTesting(ConfigsFolders{c.programFolder, c.userFolder});
        w.close();
        SetConfigsFoldersForTesting(ConfigsFolders{Path("program"), Path("user")});

        const ExpectedError error = ErrorFor(c.place);
        ASSERT_EQ(p.boxes.size(), 1u);
        EXPECT_EQ(p.boxes[0].caption, "");
        EXPECT_EQ(p.boxes[0].buttons, BoxButtons::Ok);
        EXPECT_EQ(p.boxes[0].text.toStdString(), "Error in Sub SaveConfigs \r\nError Number " +
                                                     std::to_string(error.number) + "\r\nError " +
                                                     error.description);
        EXPECT_TRUE(p.unexpected.empty());
    }
    EXPECT_FALSE(QFileInfo::exists(Path("gone")));
    EXPECT_EQ(FolderEntries(Path("device-program")),
              (QStringList{kConfigsFileName, kPortableMarkerName}));
    EXPECT_EQ(FolderEntries(Path("device-user")), QStringList{kConfigsFileName});
    if (!full.Ready())
        GTEST_SKIP() << "The full-disk row was left out: " << full.Why();
    EXPECT_EQ(FolderEntries(full.Path()),
              (QStringList{kConfigsFileName, "filler", kPortableMarkerName, "user"}));
    EXPECT_EQ(FolderEntries(full.Path() + "/user"), QStringList{kConfigsFileName});
    for (const QString& kept : {full.Path(), full.Path() + "/user"}) {
        QFile f(kept + "/" + kConfigsFileName);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(), previous) << kept.toStdString();
    }
    if (!readOnly.Ready())
        GTEST_SKIP() << "The read-only row was left out: no read-only folder could be made: "
                     << readOnly.Why();
    EXPECT_TRUE(FolderEntries(readOnly.Path()).isEmpty());
}

// When the program's folder refuses the file (here a link to a device) and
// the user's folder takes it, the next start must find the colours there.
// The link is the user's and stays; one box says where the colours went,
// and the next start passes over the device it names.
TEST_F(HardeningFiles, SettingsFallBackToTheUserFolderAndComeBack) {
    const ConfigsFolders folders{Path("full-program"), Path("fallback-user")};
    ASSERT_TRUE(LinkToDevFull(folders.programFolder, kConfigsFileName));
    MarkPortable(folders.programFolder);
    {
        ScriptedPlatform p;
        MainWindow w;
        w.State().foregroundColor = 255;
        w.State().backgroundColor = 65280;
        SetConfigsFoldersForTesting(folders);
        w.close();
        ASSERT_EQ(p.boxes.size(), 1u) << BoxTexts(p);
        EXPECT_TRUE(p.boxes[0].text.startsWith("The settings cannot be kept in " +
                                               folders.programFolder + "/" + kConfigsFileName))
            << BoxTexts(p);
        EXPECT_TRUE(p.boxes[0].text.endsWith("They are kept in " + folders.userFolder + "/" +
                                             kConfigsFileName + "."))
            << BoxTexts(p);
        QFile saved(folders.userFolder + "/" + kConfigsFileName);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll().toStdString(), FormatConfigs(255, 65280));
    }
    ASSERT_TRUE(QFileInfo(folders.programFolder + "/" + kConfigsFileName).isSymLink());
    ScriptedPlatform p;
    MainWindow next;
    EXPECT_TRUE(p.boxes.empty()) << BoxTexts(p);
    EXPECT_EQ(next.State().foregroundColor, 255);
    EXPECT_EQ(next.State().backgroundColor, 65280);
}

// The readers meet a name that is no regular file: a pipe nobody writes to
// would block the program for ever. Both the input values file and
// configs.txt end in their error boxes instead.
TEST_F(HardeningFiles, ReadersRefuseAPipe) {
    const QString pipe = Path("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString fileBox =
        ErrorBoxText(QString::number(errors::kPathFileAccess), errors::kPathFileAccessText);
    {
        ScriptedPlatform p;
        p.openFileAnswers = {pipe};
        Trigger(*window, "mnuFileLoadInputValues");
        ASSERT_EQ(p.boxes.size(), 2u);
        EXPECT_EQ(p.boxes[0].text, fileBox);
        EXPECT_EQ(p.boxes[1].text, ErrorBoxText(QString::number(errors::kSubscriptOutOfRange),
                                                errors::kSubscriptOutOfRangeText));
        EXPECT_EQ(window->DiameterText(), "100");
        EXPECT_TRUE(window->State().resultsReady);
    }
    // A pipe named configs.txt beside a portable copy is passed over at
    // start (the user's file is read) and refused at exit, without a hang;
    // the link to it stays, and a box says where the colours went.
    {
        const QString program = Path("program-with-pipe");
        const QString user = Path("user-beside-pipe");
        MarkPortable(program);
        ASSERT_TRUE(QFile::link(pipe, program + "/" + kConfigsFileName));
        ASSERT_TRUE(QDir().mkpath(user));
        {
            QFile f(user + "/" + kConfigsFileName);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("5\r\n6\r\n");
        }
        SetConfigsFoldersForTesting(ConfigsFolders{program, user});
        ScriptedPlatform p;
        auto next = std::make_unique<MainWindow>(); // reads the settings while it loads
        EXPECT_TRUE(p.boxes.empty()) << BoxTexts(p);
        EXPECT_EQ(next->State().foregroundColor, 5);
        EXPECT_EQ(next->State().backgroundColor, 6);
        next->State().foregroundColor = 255;
        next->close(); // saves them
        next.reset();
        SetConfigsFoldersForTesting(ConfigsFolders{Path("program"), Path("user")});
        ASSERT_EQ(p.boxes.size(), 1u) << BoxTexts(p);
        EXPECT_TRUE(p.boxes[0].text.startsWith("The settings cannot be kept in " + program + "/" +
                                               kConfigsFileName + ": it is a symbolic link"))
            << BoxTexts(p);
        EXPECT_TRUE(QFileInfo(program + "/" + kConfigsFileName).isSymLink());
        QFile saved(user + "/" + kConfigsFileName);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll().toStdString(), FormatConfigs(255, 6));
    }
}

} // namespace
