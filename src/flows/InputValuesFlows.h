// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The File menu's "Save Input Values to Text (.txt) File" and "Load Input
// Values from Text File": the three inputs of the main window to and from a
// small text file (see InputValuesFile.h for its layout).
class QString;

namespace quorvane {

class MainWindowAccess;

// The export table's input values row: the texts the last completed
// calculation ran with; confirms with an OK box and does not open the file.
void SaveInputValues(MainWindowAccess& window);

// Asks for a file in the file-open dialog (starting in the program's folder),
// puts its three values into the boxes and runs Calculate. Cancelling the
// dialog shows "There was a problem reading the file"; a file without three
// tab-separated lines shows the error box after filling what it could.
void LoadInputValues(MainWindowAccess& window);

// The folder of the program's executable, as the dialogs show it.
QString ProgramFolder();

} // namespace quorvane
