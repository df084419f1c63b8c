// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/ScriptedPrinting.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace quorvane {

ScriptedPrinting::ScriptedPrinting() {
    previous_ = InstallPrinters(this);
}

ScriptedPrinting::~ScriptedPrinting() {
    InstallPrinters(previous_);
}

std::unique_ptr<QPrinter> ScriptedPrinting::DefaultPrinter() {
    ++requests;
    if (!hasDefaultPrinter)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath);
    printer->setResolution(resolution);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       marginsMillimetres, QPageLayout::Millimeter));
    return printer;
}

} // namespace quorvane
