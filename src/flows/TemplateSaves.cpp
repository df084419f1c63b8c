// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/TemplateSaves.h"

#include <sstream>

#include "export/templates/DxfTemplateWriter.h"
#include "export/templates/SvgTemplateWriter.h"
#include "export/templates/TiledPdfWriter.h"
#include "flows/MainWindowAccess.h"
#include "flows/SaveFlow.h"

namespace quorvane {

using namespace templates;

QString TemplateFileExtension(TemplateFile file) {
    switch (file) {
    case TemplateFile::Dxf:
        return QStringLiteral(".dxf");
    case TemplateFile::Pdf:
        return QStringLiteral(".pdf");
    case TemplateFile::Svg:
        break;
    }
    return QStringLiteral(".svg");
}

std::string TemplateFileBytes(TemplateFile file, const TemplateDrawing& drawing,
                              const PageTiling& tiling) {
    std::ostringstream bytes;
    switch (file) {
    case TemplateFile::Svg:
        WriteTemplateSvg(bytes, drawing);
        break;
    case TemplateFile::Dxf:
        WriteTemplateDxf(bytes, drawing);
        break;
    case TemplateFile::Pdf:
        WriteTiledPdf(bytes, drawing, tiling);
        break;
    }
    return bytes.str();
}

QString TemplateFileStem(const QString& partName, const QString& diameterText,
                         const QString& secondText, bool byDepth, const QString& unit) {
    QString stem = partName + QStringLiteral(" Diameter ") + diameterText.trimmed() + ' ' + unit;
    if (byDepth)
        return stem + QStringLiteral(" Depth ") + secondText.trimmed() + ' ' + unit;
    return stem + QStringLiteral(" f-D ") + secondText.trimmed();
}

void SaveTemplateFile(MainWindowAccess& main, TemplateFile file, const QString& stem,
                      const QString& partDescription, const TemplateDrawing& drawing,
                      const PageTiling& tiling) {
    const QString extension = TemplateFileExtension(file);
    SaveRequest request;
    request.defaultName = stem + extension;
    request.extension = extension;
    request.prompt = ComposedPrompt(extension);
    request.afterSave = AfterSave::AskToView;
    request.savedWhat = partDescription;
    RunSaveSequence(main, request,
                    [&](std::string& out) { out = TemplateFileBytes(file, drawing, tiling); });
}

} // namespace quorvane
