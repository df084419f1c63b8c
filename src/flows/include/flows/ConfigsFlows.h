// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loading the drawing colours from configs.txt when the main window loads
// and saving them when it unloads, with the boxes the user sees on failure.
//
// Where configs.txt lives: beside the executable only when the program runs
// as a portable copy (see IsPortableCopy) and that folder can be written;
// otherwise in the user's configuration folder, which is then also where it
// is read from. An installed program never writes beside itself, whoever
// runs it. Saving falls back to the user's folder when the program's folder
// refuses the file, and shows its error box only when neither can be written.
#include <QString>
#include <optional>
#include <string>

#include "flows/AppState.h"

namespace quorvane {

// The file the build puts beside the program in its own tree and that no
// install step installs: it marks a portable copy.
inline constexpr const char* kPortableMarkerName = "quorvane.portable";

struct ConfigsFolders {
    QString programFolder; // the executable's folder
    QString userFolder;    // the user's configuration folder for the program
};

// The executable's folder and QStandardPaths' application configuration
// folder, unless a test has pointed the settings elsewhere.
ConfigsFolders CurrentConfigsFolders();
// Points the settings file at other folders (tests); nullopt restores the
// real ones.
void SetConfigsFoldersForTesting(std::optional<ConfigsFolders> folders);

// A portable copy keeps its settings beside itself. It is marked by the
// marker file, or by a configs.txt already there in a folder that is not
// root's: system program folders (/usr/bin) belong to root, and root can
// write them, so there a preset configs.txt is read but never written.
bool IsPortableCopy(const QString& programFolder);

// The settings file to read: the first that is a readable regular file of
// the portable program folder's (when writable), the user folder's and the
// program folder's. A folder, a pipe or an unreadable file of that name is
// passed over. Empty when none is found.
QString ConfigsFileToRead(const ConfigsFolders& folders);

// Replaces the colours of `state` from the settings file if there is one.
// Nothing is shown when there is none; a file that cannot be read or does not
// hold two numbers shows the "Error in Sub LoadConfigs" box (after the error
// box of FileIntoString when reading failed).
void LoadConfigs(AppState& state, const ConfigsFolders& folders = CurrentConfigsFolders());

// Writes both colours. A failure in both places shows the
// "Error in Sub SaveConfigs" box.
void SaveConfigs(const AppState& state, const ConfigsFolders& folders = CurrentConfigsFolders());

// The Tools windows' choices (unit, part, sizes) from tools.txt beside
// configs.txt, and back at exit; both pass over a file that cannot be read
// or written without a box.
void LoadToolChoices(AppState& state, const ConfigsFolders& folders = CurrentConfigsFolders());
void SaveToolChoices(const AppState& state,
                     const ConfigsFolders& folders = CurrentConfigsFolders());

// Removes the temporary files that a save of configs.txt killed midway left
// in the settings folders (see RemoveStaleTemporaries); the program calls it
// at start. Returns how many were removed.
int RemoveStaleSettingsTemporaries(const ConfigsFolders& folders = CurrentConfigsFolders());

// The whole file as bytes; on failure the error box (as "Sub FileIntoString")
// and the empty text. A path naming no file is created empty.
std::string FileIntoString(const QString& path);

// A path as the file functions of the plain layer take it.
std::string LocalPathBytes(const QString& path);

} // namespace quorvane
