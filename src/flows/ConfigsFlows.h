#pragma once
// Loading the drawing colours from configs.txt when the main window loads
// and saving them when it unloads, with the boxes the user sees on failure.
//
// Where configs.txt lives: beside the executable when that folder can be
// written (a portable install); otherwise in the user's configuration folder,
// which is then also where it is read from. Saving falls back to the user's
// folder when the program's folder refuses the file, and shows its error box
// only when neither can be written.
#include <QString>
#include <optional>
#include <string>

#include "flows/AppState.h"

namespace quorvane {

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

// The settings file to read: the first that exists of the writable program
// folder's, the user folder's and the program folder's. Empty when none does.
QString ConfigsFileToRead(const ConfigsFolders& folders);

// Replaces the colours of `state` from the settings file if there is one.
// Nothing is shown when there is none; a file that cannot be read or does not
// hold two numbers shows the "Error in Sub LoadConfigs" box (after the error
// box of FileIntoString when reading failed).
void LoadConfigs(AppState& state, const ConfigsFolders& folders = CurrentConfigsFolders());

// Writes both colours. A failure in both places shows the
// "Error in Sub SaveConfigs" box.
void SaveConfigs(const AppState& state, const ConfigsFolders& folders = CurrentConfigsFolders());

// The whole file as bytes; on failure the error box (as "Sub FileIntoString")
// and the empty text. A path naming no file is created empty.
std::string FileIntoString(const QString& path);

// A path as the file functions of the plain layer take it.
std::string LocalPathBytes(const QString& path);

} // namespace quorvane
