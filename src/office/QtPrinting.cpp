// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPrinting.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quorvane {

std::unique_ptr<QPrinter> QtPrinting::DefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

} // namespace quorvane
