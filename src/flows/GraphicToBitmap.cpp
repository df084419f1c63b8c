// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/GraphicToBitmap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>

#include "core/RuntimeError.h"
#include "flows/MainWindowAccess.h"
#include "flows/SaveFlow.h"
#include "platform/Platform.h"

namespace quorvane {

namespace {

QString TrimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

} // namespace

std::string BitmapFileBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // Opaque RGB: the BMP writer then stores 24 bits a pixel.
    if (image.isNull() || !writer.write(image.convertToFormat(QImage::Format_RGB32)))
        throw RuntimeError(errors::kInvalidArgument, errors::kInvalidArgumentText);
    return bytes.toStdString();
}

void SaveGraphicToBitmap(MainWindowAccess& window) {
    Platform& platform = ThePlatform();
    try {
        const auto answer =
            platform.InputBox(QStringLiteral("Please Enter the Filename for this Graphic"),
                              QStringLiteral("Enter Filename"), QStringLiteral("Parabola.bmp"));
        if (!answer || TrimBlanks(*answer).isEmpty())
            return;
        const QString name = answer->right(4).toLower() == QStringLiteral(".bmp")
                                 ? *answer
                                 : *answer + QStringLiteral(".bmp");

        const QString folder = platform.BrowseForFolder(
            QStringLiteral("Select Folder for Graphic File"),
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        if (TrimBlanks(folder).isEmpty())
            return;

        const QString path = JoinFolderAndName(folder, name);
        WriteFileBytes(path, BitmapFileBytes(window.PersistentDrawing()));
        platform.MessageBox(QStringLiteral("The Graphic file was saved here:\r\n\r\n\t") + path,
                            QString(), BoxIcon::None, BoxButtons::Ok);
    } catch (const RuntimeError& e) {
        ReportError(e.Number(), QString::fromStdString(e.Description()));
    }
}

} // namespace quorvane
