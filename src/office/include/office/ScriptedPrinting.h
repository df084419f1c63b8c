// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printers for tests: the "default printer" writes a PDF file, or there is
// none. Constructing one installs it.
#include <QMarginsF>
#include <QString>

#include "platform/Printing.h"

namespace quorvane {

class ScriptedPrinting : public PrinterAccess {
public:
    ScriptedPrinting();
    ~ScriptedPrinting() override;
    ScriptedPrinting(const ScriptedPrinting&) = delete;
    ScriptedPrinting& operator=(const ScriptedPrinting&) = delete;

    // false: the desktop has no default printer.
    bool hasDefaultPrinter = true;
    // The file the printer writes; a path that cannot be written makes the
    // job fail.
    QString pdfPath;
    // Device pixels per inch; the printer's unprintable border (millimetres)
    // around an A4 page.
    int resolution = 96;
    QMarginsF marginsMillimetres{10, 10, 10, 10};

    int requests = 0;

    std::unique_ptr<QPrinter> DefaultPrinter() override;

private:
    PrinterAccess* previous_ = nullptr;
};

} // namespace quorvane
