// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Input values files: the three inputs of the main window, one a line as a
// label, a tab and the value ("Diameter", "depth", "Segments"), CR LF after
// each line, Windows-1252 bytes. The reader takes lines by position and
// ignores the labels.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The name offered when saving: "Parabola_Inputs_D_48_d_12_S_16.txt", the
// box texts as they stand (untrimmed). UTF-8.
std::string DefaultInputValuesFileName(std::string_view diameter, std::string_view depth,
                                       std::string_view points);

// The three lines without their line ends, values trimmed of blanks. UTF-8.
std::vector<std::string> InputValuesLines(std::string_view diameter, std::string_view depth,
                                          std::string_view points);

// The whole file as written: Windows-1252 bytes, CR LF after every line.
std::string FormatInputValuesFile(std::string_view diameter, std::string_view depth,
                                  std::string_view points);

// Reads lines 1 to 3 in order and hands each one's value (the text between
// its first tab and the next tab or the line's end, untrimmed, as UTF-8) to
// `put` with its index 0, 1 or 2 as soon as it is read. Raises RuntimeError
// (subscript out of range) at the first line that is missing or holds no
// tab; values handed over before keep their place.
void ReadInputValues(std::string_view bytes,
                     const std::function<void(int index, std::string value)>& put);

} // namespace quorvane
