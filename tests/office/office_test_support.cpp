// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/Parabola.h"

namespace quorvane::test {

namespace {

constexpr int kOfficeTimeoutMs = 120000;

QTemporaryDir& ScratchDir() {
    static QTemporaryDir dir;
    return dir;
}

QString Convert(const QString& workbook, const QString& filter, const QString& outDir) {
    QDir().mkpath(outDir);
    const ProcessResult r = RunBounded(
        QStringLiteral("soffice"),
        {PrivateOfficeProfileArgument(), QStringLiteral("--headless"),
         QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir, workbook},
        kOfficeTimeoutMs);
    EXPECT_TRUE(r.finished && r.exitCode == 0) << r.output.toStdString();
    return r.output;
}

double ToInches(const QString& length) {
    if (length.endsWith(QLatin1String("in")))
        return length.chopped(2).toDouble();
    if (length.endsWith(QLatin1String("cm")))
        return length.chopped(2).toDouble() / 2.54;
    if (length.endsWith(QLatin1String("mm")))
        return length.chopped(2).toDouble() / 25.4;
    if (length.endsWith(QLatin1String("pt")))
        return length.chopped(2).toDouble() / 72;
    ADD_FAILURE() << "unknown length " << length.toStdString();
    return 0;
}

} // namespace

ProcessResult RunBounded(const QString& program, const QStringList& arguments, int timeoutMs) {
    ProcessResult result;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForStarted(timeoutMs))
        return result;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        result.output = QString::fromLocal8Bit(p.readAll());
        return result;
    }
    result.finished = p.exitStatus() == QProcess::NormalExit;
    result.exitCode = p.exitCode();
    result.output = QString::fromLocal8Bit(p.readAll());
    return result;
}

QString PrivateOfficeProfileArgument() {
    return QStringLiteral("-env:UserInstallation=") +
           QUrl::fromLocalFile(ScratchDir().filePath(QStringLiteral("office-profile"))).toString();
}

std::map<QString, CsvRows> ReadWorkbookAsCsv(const QString& workbook) {
    const QString out = ScratchDir().filePath(QFileInfo(workbook).completeBaseName() + "-csv");
    // Comma, double quotes, UTF-8, full precision (not as shown), every
    // sheet into its own file "<book>-<sheet>.csv".
    Convert(workbook,
            QStringLiteral(
                "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"),
            out);
    std::map<QString, CsvRows> sheets;
    const QString prefix = QFileInfo(workbook).completeBaseName() + "-";
    for (const QFileInfo& f : QDir(out).entryInfoList({QStringLiteral("*.csv")}, QDir::Files)) {
        QFile file(f.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        CsvRows rows;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                rows.push_back(QString::fromUtf8(line.trimmed()).split(','));
        QString name = f.completeBaseName();
        if (name.startsWith(prefix))
            name = name.mid(prefix.size());
        sheets[name] = rows;
    }
    return sheets;
}

std::vector<double> ReadColumnWidths(const QString& workbook, int count) {
    const QString out = ScratchDir().filePath(QFileInfo(workbook).completeBaseName() + "-fods");
    Convert(workbook, QStringLiteral("fods"), out);
    QFile file(QDir(out).filePath(QFileInfo(workbook).completeBaseName() + ".fods"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<QString, double> styleWidths;
    QString style;
    std::vector<double> widths;
    bool inFirstTable = false, tableSeen = false;
    while (!xml.atEnd() && static_cast<int>(widths.size()) < count) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attrs = xml.attributes();
            if (xml.qualifiedName() == QLatin1String("style:style"))
                style = attrs.value(QLatin1String("style:name")).toString();
            else if (xml.qualifiedName() == QLatin1String("style:table-column-properties"))
                styleWidths[style] =
                    ToInches(attrs.value(QLatin1String("style:column-width")).toString());
            else if (xml.qualifiedName() == QLatin1String("table:table") && !tableSeen)
                inFirstTable = tableSeen = true;
            else if (inFirstTable && xml.qualifiedName() == QLatin1String("table:table-column")) {
                const double w =
                    styleWidths[attrs.value(QLatin1String("table:style-name")).toString()];
                const int repeat = std::max(
                    1, attrs.value(QLatin1String("table:number-columns-repeated")).toInt());
                for (int i = 0; i < repeat && static_cast<int>(widths.size()) < count; ++i)
                    widths.push_back(w);
            }
        } else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("table:table")) {
            inFirstTable = false;
        }
    }
    return widths;
}

QImage RenderFirstPage(const QString& pdf, int dpi) {
    const QString base = ScratchDir().filePath(QFileInfo(pdf).completeBaseName() + "-page");
    const ProcessResult r = RunBounded(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base},
        60000);
    EXPECT_TRUE(r.finished && r.exitCode == 0) << r.output.toStdString();
    return QImage(base + ".png");
}

} // namespace quorvane::test
