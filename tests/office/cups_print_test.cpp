// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One job through a real printing system: a private CUPS scheduler whose
// default printer is a cups-pdf queue, and the program's own default-printer
// path (Qt Print Support). Skipped where CUPS or cups-pdf is missing.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "office_test_support.h"

namespace quorvane {
namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kCupsPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kCupsPdfModel = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

bool WriteFile(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

// Where cups-pdf puts the jobs of this user.
QString CupsPdfOutputFolder() {
    const passwd* pw = getpwuid(geteuid());
    return QDir(pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath())
        .filePath(QStringLiteral("PDF"));
}

class PrivateCups {
public:
    explicit PrivateCups(const QString& root) : root_(root) {
        QDir().mkpath(root + "/spool/tmp");
        for (const char* d : {"cache", "state", "ppd"})
            QDir().mkpath(root + "/" + d);
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                        QFileDevice::ExeGroup);
        socket_ = root + "/cups.sock";
        WriteFile(
            root + "/cupsd.conf",
            "Listen " + socket_ +
                "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n"
                "</Policy>\n");
        WriteFile(root + "/cups-files.conf",
                  "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " + root +
                      "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root +
                      "/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nAccessLog " +
                      root + "/access_log\nErrorLog " + root + "/error_log\nPageLog " + root +
                      "/page_log\n");
        scheduler_.setProcessChannelMode(QProcess::MergedChannels);
        scheduler_.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + "/cupsd.conf",
                                  QStringLiteral("-s"), root + "/cups-files.conf"});
        scheduler_.waitForStarted(10000);
    }
    ~PrivateCups() {
        if (scheduler_.state() == QProcess::NotRunning)
            return;
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(10000)) {
            scheduler_.kill();
            scheduler_.waitForFinished(5000);
        }
    }

    bool WaitUntilListening() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000 && scheduler_.state() == QProcess::Running) {
            if (QFileInfo::exists(socket_))
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    QString Socket() const { return socket_; }
    QString Log() {
        QFile f(root_ + "/error_log");
        return QString::fromLocal8Bit(scheduler_.readAll()) +
               (f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
    }

private:
    QString root_;
    QString socket_;
    QProcess scheduler_;
};

test::ProcessResult RunWithCups(const QString& socket, const QString& program,
                                const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    test::ProcessResult r;
    if (!p.waitForStarted(10000))
        return r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
    } else {
        r.finished = p.exitStatus() == QProcess::NormalExit;
        r.exitCode = p.exitCode();
    }
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

TEST(OfficeCups, LineDrawingComesOutOfTheDefaultPrinter) {
    if (!QFileInfo(kCupsd).isExecutable() || !QFileInfo::exists(kCupsPdfBackend) ||
        !QFileInfo::exists(kCupsPdfModel) || geteuid() != 0)
        GTEST_SKIP() << "needs root, cupsd and cups-pdf";

    QTemporaryDir dir(QStringLiteral("/tmp/quorvane-cups-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    PrivateCups cups(dir.path());
    ASSERT_TRUE(cups.WaitUntilListening()) << cups.Log().toStdString();

    const QString queue = QStringLiteral("QuorvaneTestPdf");
    for (const QStringList& args :
         {QStringList{"-p", queue, "-v", "cups-pdf:/", "-P", kCupsPdfModel, "-E"},
          QStringList{"-d", queue}}) {
        const test::ProcessResult r = RunWithCups(cups.Socket(), QStringLiteral("lpadmin"), args);
        ASSERT_TRUE(r.finished && r.exitCode == 0) << r.output.toStdString();
    }

    const QDir out(CupsPdfOutputFolder());
    const QStringList before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    const test::ProcessResult job =
        RunWithCups(cups.Socket(), QStringLiteral(OFFICE_PRINT_JOB), {});
    ASSERT_TRUE(job.finished && job.exitCode == 0) << job.output.toStdString();
    EXPECT_TRUE(job.output.contains(QLatin1String("Printout is completed!")))
        << job.output.toStdString();

    // The scheduler runs the queue's filters and backend on its own time.
    QString page;
    QElapsedTimer t;
    t.start();
    while (page.isEmpty() && t.elapsed() < 60000) {
        for (const QString& f : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (!before.contains(f))
                page = out.filePath(f);
        if (page.isEmpty())
            QThread::msleep(200);
    }
    ASSERT_FALSE(page.isEmpty()) << cups.Log().toStdString();
    QThread::msleep(500); // the backend may still be closing the file

    const QImage image = test::RenderFirstPage(page, 50);
    QFile::remove(page);
    ASSERT_FALSE(image.isNull());
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 250;
    // The curve: a fine line at the printer's own resolution, across the page.
    EXPECT_GT(ink, 200);
}

} // namespace
} // namespace quorvane
