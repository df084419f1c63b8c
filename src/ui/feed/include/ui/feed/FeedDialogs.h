// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening the two feed calculator windows from the main window's menu: each
// opening builds a fresh window and shows it modally.
namespace quorvane {

class MainWindowAccess;

void OpenCentredFeedDialog(MainWindowAccess& main);
void OpenOffsetFeedDialog(MainWindowAccess& main);

} // namespace quorvane
