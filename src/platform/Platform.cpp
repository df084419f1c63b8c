// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Platform.h"

#include <cassert>

namespace quorvane {

namespace {
Platform* installed = nullptr;
}

Platform& ThePlatform() {
    assert(installed && "no platform installed");
    return *installed;
}

Platform* InstallPlatform(Platform* p) {
    Platform* previous = installed;
    installed = p;
    return previous;
}

QString ErrorBoxText(const QString& number, const QString& description) {
    return QStringLiteral("There was an Error") + "\r\n\r\n" + "The Error was: Error Number " +
           number + " : " + description;
}

void ReportError(int number, const QString& description) {
    ThePlatform().MessageBox(ErrorBoxText(QString::number(number), description),
                             QStringLiteral("Error"), BoxIcon::None, BoxButtons::Ok);
}

} // namespace quorvane
