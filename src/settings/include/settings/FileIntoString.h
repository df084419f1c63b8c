// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole-file reading for the settings and input values files. Plain C++:
// failures are raised as RuntimeError with the program's file error numbers;
// the windows turn them into boxes. Writing goes through SafeSave.h.
#include <cstddef>
#include <string>

namespace quorvane {

// No settings or input values file is anywhere near this size; a larger one
// is refused rather than read whole.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{1024} * 1024;

// The whole content of the file as bytes (Windows-1252 text). The file is
// opened for reading only, so a read-only file or medium can be read. A path
// that names nothing is created as an empty file and gives the empty text;
// the new file is made only where nothing stands (not through a dangling
// symbolic link). Raises RuntimeError when the file cannot be created, opened
// or read, when it is no regular file, or when it holds more than
// kMaxReadFileBytes (path/file access error).
std::string ReadFileIntoString(const std::string& path);

} // namespace quorvane
