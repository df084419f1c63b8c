// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop program's application object. Every event goes through
// notify(); an exception that a handler lets escape (a std::bad_alloc above
// all) ends there in the program's error box instead of ending the program.
#include <QApplication>

namespace quorvane {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quorvane
