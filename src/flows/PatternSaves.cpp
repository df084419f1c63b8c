// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/PatternSaves.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <sstream>

#include "beampattern/BeamPattern.h"
#include "export/beampattern/PatternWriters.h"
#include "flows/SaveFlow.h"
#include "performance/PerformanceInputs.h"

namespace quorvane {

QString PatternFileExtension(PatternFile file) {
    switch (file) {
    case PatternFile::Svg:
        return QStringLiteral(".svg");
    case PatternFile::Csv:
        return QStringLiteral(".csv");
    case PatternFile::Png:
        break;
    }
    return QStringLiteral(".png");
}

QString PatternFileName(PatternFile file, const performance::BudgetInputs& dish, char separator) {
    return QString("Beam pattern %1 %2 at %3 MHz%4")
        .arg(QString::fromStdString(performance::ShortNumber(dish.diameter, 4, separator)),
             performance::LengthUnitSymbol(dish.unit),
             QString::fromStdString(performance::ShortNumber(dish.frequencyMhz, 4, separator)),
             PatternFileExtension(file));
}

std::string PatternPictureBytes(const PatternPainter& paint) {
    QImage image(1100, 720, QImage::Format_RGB32);
    {
        QPainter p(&image);
        QFont font = p.font();
        font.setPixelSize(15);
        p.setFont(font);
        paint(p, image.rect());
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::string(png.constData(), static_cast<size_t>(png.size()));
}

std::string PatternFileBytes(const PatternSave& save) {
    if (save.file == PatternFile::Png)
        return PatternPictureBytes(save.paint);
    std::ostringstream out;
    if (save.file == PatternFile::Svg)
        beampattern::WritePatternSvg(out, *save.result, save.polar, save.separator);
    else
        beampattern::WritePatternCsv(out, *save.result);
    return out.str();
}

void SavePatternFile(MainWindowAccess& main, const PatternSave& save) {
    const QString extension = PatternFileExtension(save.file);
    SaveRequest request;
    request.defaultName = PatternFileName(save.file, save.dish, save.separator);
    request.extension = extension;
    request.prompt = ComposedPrompt(extension);
    request.afterSave = AfterSave::Confirm;
    RunSaveSequence(main, request, PatternFileBytes(save));
}

} // namespace quorvane
