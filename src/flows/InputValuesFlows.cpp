// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/InputValuesFlows.h"

#include <QCoreApplication>
#include <QDir>
#include <array>

#include "core/RuntimeError.h"
#include "flows/ConfigsFlows.h"
#include "flows/ExportSaves.h"
#include "flows/MainWindowAccess.h"
#include "flows/SaveFlow.h"
#include "platform/Platform.h"
#include "settings/InputValuesFile.h"

namespace quorvane {

QString ProgramFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void SaveInputValues(MainWindowAccess& window) {
    SaveExport(window, ExportFormat::InputValues);
}

void LoadInputValues(MainWindowAccess& window) {
    Platform& platform = ThePlatform();
    FileOpenRequest request;
    request.title = QStringLiteral("Select Keyword Text File");
    request.filter = QStringLiteral("Text Files (*.txt)");
    request.initialFolder = ProgramFolder();
    request.defaultSuffix = QStringLiteral("txt");
    request.createPrompt = true;
    const QString path = platform.OpenFile(request);
    if (path.isEmpty()) {
        platform.MessageBox(QStringLiteral("There was a problem reading the file"),
                            QStringLiteral("Please Make Sure the File Exists"), BoxIcon::Critical,
                            BoxButtons::Ok);
        return;
    }

    std::array<QString, 3> texts = {window.DiameterText(), window.DepthText(), window.PointsText()};
    int filled = 0;
    try {
        ReadInputValues(FileIntoString(path), [&](int k, const std::string& value) {
            texts[static_cast<size_t>(k)] = QString::fromStdString(value);
            filled = k + 1;
        });
    } catch (const RuntimeError& e) {
        // Boxes filled before the failing line keep their new texts.
        if (filled > 0)
            window.SetInputTexts(texts[0], texts[1], texts[2]);
        ReportError(e.Number(), QString::fromStdString(e.Description()));
        return;
    }
    window.SetInputTexts(texts[0], texts[1], texts[2]);
    window.Calculate();
    platform.ProcessEvents();
}

} // namespace quorvane
