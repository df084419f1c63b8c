// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed texts of the two feed calculator windows and their result
// files: the introductory texts, the default file names and the file lines.
// Texts are UTF-8 here; the file bytes are Windows-1252 with CR LF.
#include <string>

#include "core/Parabola.h"

namespace quorvane::feed {

// Where the feed formulas are described, named in both introductory texts.
inline constexpr const char* kFeedReferenceAddress =
    "https://en.wikipedia.org/wiki/Parabolic_antenna";

// The text the result box shows until the first calculation.
std::string CentredIntroText();
std::string OffsetIntroText();

// Prompt of the name box for both result files.
inline constexpr const char* kFeedFilePrompt = "Please Enter the Filename (ending with \".txt\")";

// "Parabola Freq 2450 Diam 600 Depth 55.txt" (" f_over_D " in that mode).
std::string CentredDefaultFileName(const std::string& frequencyText,
                                   const std::string& diameterText, const std::string& depthText,
                                   InputMode mode);
// "Parabola Offset Freq 2750 LgDiam 333 SmDiam 222 Depth 11.txt".
std::string OffsetDefaultFileName(const std::string& frequencyText, const std::string& largeText,
                                  const std::string& smallText, const std::string& depthText);

// The centred result file. `unitText` is "mm." or "in."; `depth` is
// ParabolaModel::Depth and `feedFOverD` the shared f/D as they stand.
struct CentredFileFields {
    std::string frequencyText;
    std::string diameterText;
    std::string unitText;
    double depth = 0;
    double feedFOverD = 0;
    std::string resultText; // lines separated by "\r\n"
};
std::string CentredResultFileBytes(const CentredFileFields& fields, char separator);

struct OffsetFileFields {
    std::string frequencyText;
    std::string largeText;
    std::string smallText;
    std::string depthText;
    std::string deepestPositionText;
    std::string unitText; // "mm." or "in."
    std::string resultText;
};
std::string OffsetResultFileBytes(const OffsetFileFields& fields);

} // namespace quorvane::feed
