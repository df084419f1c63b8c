// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop's default printer. The print commands ask for it once per
// job, paint one page on it and end the document; tests install a provider
// whose "default printer" writes a PDF file, so the same painting code runs.
//
// The office subsystem provides the real implementation (Qt Print Support)
// and a scripted one for tests; installing one works like InstallPlatform.
#include <memory>

class QPrinter;

namespace quorvane {

class PrinterAccess {
public:
    virtual ~PrinterAccess() = default;
    // The default printer, ready for one job, or nullptr when there is none.
    virtual std::unique_ptr<QPrinter> DefaultPrinter() = 0;
};

namespace detail {
inline PrinterAccess*& InstalledPrinters() {
    static PrinterAccess* installed = nullptr;
    return installed;
}
} // namespace detail

// Installs `p` (not owned; nullptr returns to the desktop's printers) and
// returns the previous one.
inline PrinterAccess* InstallPrinters(PrinterAccess* p) {
    PrinterAccess* previous = detail::InstalledPrinters();
    detail::InstalledPrinters() = p;
    return previous;
}
// The installed printer access, or nullptr when none is installed.
inline PrinterAccess* InstalledPrinters() {
    return detail::InstalledPrinters();
}

} // namespace quorvane
