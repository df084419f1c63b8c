// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way the program writes a file: the bytes go to a new temporary
// file in the target's folder, which is flushed to the disk and then renamed
// over the target. A failure at any step (a full disk, a killed program)
// leaves the previous file as it was and removes the temporary file. Plain
// C++ (POSIX); every writer of both programs goes through it.
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Why a save failed: the system's error code, or a target that exists and
// is no regular file (a folder, a pipe, a device), which is refused before
// anything is written: a pipe nobody reads would block the save for ever.
struct SaveFailure {
    int systemError = 0;
    bool notRegularFile = false;
    // The target is a symbolic link whose file does not exist: saving would
    // create a file wherever the link points, so it is refused.
    bool danglingLink = false;
};

// Writes `bytes` as the whole content of `path`. A symbolic link is followed:
// the file it names is replaced and the link stays; a link to nothing is
// refused. A new file gets the
// usual permissions (0666 less the umask), a replaced one keeps its own.
// Returns the failure, or nullopt when the file holds the bytes.
std::optional<SaveFailure> TrySaveFile(const std::string& path, std::string_view bytes);

// The same, raising RuntimeError with the program's file error numbers: a
// target that is no regular file is error 75 (path/file access), and so is
// a link to nothing, with that reason in the description. With
// `nameTheReason`, a failure without a number of its own names the system's
// reason in the description.
void SaveFile(const std::string& path, std::string_view bytes, bool nameTheReason = false);

// The failure in words, as the system says it ("No space left on device"),
// "not a regular file", or kDanglingLinkReason.
std::string SaveFailureReason(const SaveFailure& failure);

inline constexpr const char* kDanglingLinkReason = "a symbolic link to a file that does not exist";

// Until the process ends, INT, TERM and HUP remove the temporary file of a
// save that is under way before the program ends as the signal asks. For a
// program without handlers of its own (the command line tool).
void RemoveTemporaryOnSignals();

// The temporary files of this program's saves (".quorvane-<hex>.tmp") that
// `folder` holds and that were last changed more than `ageSeconds` ago: left
// behind by a save that was killed. Only regular files of the user's own
// are removed, never what a link names. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder, int ageSeconds = 120);

} // namespace quorvane
