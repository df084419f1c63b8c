// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli -o onto a full disk: exit status 1 with the system's reason,
// and the file written there before keeps every byte.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "hardening_support.h"

using namespace quorvane::test;

TEST(HardeningCli, OutputOntoAFullDiskKeepsTheOldFile) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string previous = "the previous dish\r\n";
    FullFolder full(scratch.path() + "/full", {{"dish.dxf", previous}});
    if (!full.Ready())
        GTEST_SKIP() << "No full file system could be made: " << full.Why();
    const QStringList before = FolderEntries(full.Path());
    const std::string target = (full.Path() + "/dish.dxf").toStdString();
    for (const char* format : {"dxf", "text", "inputs"}) {
        SCOPED_TRACE(format);
        const CliRun run =
            RunCli({"export", format, "--diameter", "100", "--depth", "10", "-o", target});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "quorvane-cli: cannot write " + target + ": No space left on device\n");
        EXPECT_EQ(FolderEntries(full.Path()), before) << "no temporary file stays";
        QFile kept(QString::fromStdString(target));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll().toStdString(), previous);
    }
}
