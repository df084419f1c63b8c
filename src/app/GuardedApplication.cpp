// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GuardedApplication.h"

#include <exception>
#include <new>

#include "core/RuntimeError.h"
#include "platform/Platform.h"

namespace quorvane {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const RuntimeError& e) {
        ReportError(e.Number(), QString::fromStdString(e.Description()));
    } catch (const std::bad_alloc&) {
        ReportError(errors::kOutOfMemory, QString::fromLatin1(errors::kOutOfMemoryText));
    } catch (const std::exception& e) {
        ReportError(errors::kInternalError,
                    QStringLiteral("Internal error (%1)").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        ReportError(errors::kInternalError, QStringLiteral("Internal error"));
    }
    return false;
}

} // namespace quorvane
