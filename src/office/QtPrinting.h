// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop's default printer through Qt Print Support (CUPS on Linux).
#include "platform/Printing.h"

namespace quorvane {

class QtPrinting : public PrinterAccess {
public:
    // A printer at the device's own resolution, or nullptr when the desktop
    // names no default printer.
    std::unique_ptr<QPrinter> DefaultPrinter() override;
};

} // namespace quorvane
