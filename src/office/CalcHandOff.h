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
// Workbooks live in one folder of the program's own, which only the user
// may enter (0700): a folder of that name that is a link or another user's
// is refused, and every file in it is created fresh (never an existing
// name, never through a link). Each workbook is removed when
// the application started for it ends (by then Calc has loaded it or given
// up), and those left behind (the application outlived the program) at the
// next start.
#include <QString>
#include <QStringList>
#include <chrono>

namespace quorvane {

// "quorvane/workbooks" in the user's cache folder.
QString DefaultHandOffFolder();

// The folder `base`/`parts`..., made ready for hand-offs: `base` is created
// as usual when missing; each of `parts` is a folder of the program's own,
// created 0700 (an existing one is narrowed to 0700). Raises error 75 with
// the reason when one of them is a symbolic link, no folder, or another
// user's. Returns the folder's path.
QString PrivateFolder(const QString& base, const QStringList& parts);

// The hand-off folder ready for use: DefaultHandOffFolder() with "quorvane"
// and "workbooks" private, or `folder` (its last part private) when given.
QString ReadyHandOffFolder(const QString& folder = {});

// A new, empty file of the program's own in `folder`, named
// `stem`-<random>`suffix`: created with O_CREAT | O_EXCL | O_NOFOLLOW, mode
// 0600. Returns its path and the open descriptor (the caller closes it), or
// raises error 75.
struct FreshFile {
    QString path;
    int descriptor = -1;
};
FreshFile CreateFreshFile(const QString& folder, const QString& stem, const QString& suffix);

// Files older than this in the hand-off folder are left over from an
// earlier run: any Calc started for them has loaded them long ago.
inline constexpr std::chrono::minutes kLeftoverAge{2};

// Removes the files in `folder` last changed more than `age` ago: regular
// files and links themselves, never what a link names, and nothing when the
// folder is a link or another user's.
void RemoveLeftoverHandOffs(const QString& folder = DefaultHandOffFolder(),
                            std::chrono::milliseconds age = kLeftoverAge);

// Starts `program` with `arguments` (which name `workbook`) and watches it
// for `watchMs`. Its output goes to a log beside the workbook, created fresh
// (error 75 when that name is taken). Throws 429 when the program cannot be started (the
// workbook is removed then). Later failures are reported through the error
// box (440, with the application's reason).
void StartWatchedHandOff(const QString& program, const QStringList& arguments,
                         const QString& workbook, int watchMs);

// How many started applications are still running.
int RunningHandOffs();

} // namespace quorvane
