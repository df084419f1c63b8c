// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Handing a workbook to the spreadsheet application and watching that it
// took it.
//
// Whether Calc really shows a window cannot be seen without code for each
// window system. LibreOffice tells it through its process instead: the
// windowed application keeps running while a document window is open; a
// second start hands the document to the instance already running and exits
// with status 0 once that instance has loaded it; a start that cannot show
// the document (an installation without windows, a broken one, no display)
// ends with a failure status and prints its reason. So the hand-off starts
// the application as a child process with its output going to a log file,
// and watches it for a generous time: a failure status or a crash within
// that time goes to the error box with the last line the application
// printed. The application is never ended by this program, not even when
// the program quits.
//
// Workbooks live in one folder of the program's own. Each is removed when
// the application started for it ends (by then Calc has loaded it or given
// up), and those left behind (the application outlived the program) at the
// next start.
#include <QString>
#include <QStringList>
#include <chrono>

namespace quorvane {

// "quorvane/workbooks" in the user's cache folder.
QString DefaultHandOffFolder();

// Files older than this in the hand-off folder are left over from an
// earlier run: any Calc started for them has loaded them long ago.
inline constexpr std::chrono::minutes kLeftoverAge{2};

// Removes the files in `folder` last changed more than `age` ago.
void RemoveLeftoverHandOffs(const QString& folder = DefaultHandOffFolder(),
                            std::chrono::milliseconds age = kLeftoverAge);

// Starts `program` with `arguments` (which name `workbook`) and watches it
// for `watchMs`. Throws 429 when the program cannot be started (the
// workbook is removed then). Later failures are reported through the error
// box (440, with the application's reason).
void StartWatchedHandOff(const QString& program, const QStringList& arguments,
                         const QString& workbook, int watchMs);

// How many started applications are still running.
int RunningHandOffs();

} // namespace quorvane
