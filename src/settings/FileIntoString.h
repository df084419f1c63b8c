#pragma once
// Whole-file reading and writing for the settings and input values files.
// Plain C++: failures are raised as RuntimeError with the program's file
// error numbers; the windows turn them into boxes.
#include <string>
#include <string_view>

namespace quorvane {

// The whole content of the file as bytes (Windows-1252 text). The file is
// opened for reading only, so a read-only file or medium can be read. A path
// that names nothing is created as an empty file and gives the empty text.
// Raises RuntimeError when the file cannot be created, opened or read.
std::string ReadFileIntoString(const std::string& path);

// Creates or truncates the file and writes the bytes. Raises RuntimeError
// when the file cannot be created or written (closing included, so a full
// disk is noticed).
void WriteStringToFile(const std::string& path, std::string_view bytes);

} // namespace quorvane
