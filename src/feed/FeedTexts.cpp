// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feed/FeedTexts.h"

#include "core/NumberText.h"
#include "core/TextCodec.h"

namespace quorvane::feed {

namespace {

// Credits the source of the formulas and output texts without naming it,
// and points to a public reference page on dish antennas.
const char* kCreditSentence =
    "The WiFi calculations and output text are copied directly from the source code of a "
    "published amateur antenna-design program; you can read more about parabolic antennas here:";

} // namespace

std::string CentredIntroText() {
    return std::string("Enter the Frequency, Parabola Dimensions, and select the Units") +
           "\r\n\r\n" + kCreditSentence + "\r\n\r\n" + kFeedReferenceAddress + "\r\n\r\n" +
           "There is a link to this site on the \"Help > About\" form.";
}

std::string OffsetIntroText() {
    return std::string(
               "This program does calculations for oval-shaped offset-fed parabolic reflectors.") +
           " This routine uses a curve-fitting algorithm to find the focal point and tilt angle "
           "for "
           "aiming the dish." +
           "\r\n\r\n" +
           "Required input data are the dimensions of the large and small axis of the oval," +
           "and the depth and location of the deepest point in the reflector," +
           "measured along a straightedge placed across the rim on the large axis." + "\r\n\r\n" +
           kCreditSentence + "\r\n" + kFeedReferenceAddress + "\r\n\r\n" +
           "(there is a link to the program on the \"About\" form";
}

std::string CentredDefaultFileName(const std::string& frequencyText,
                                   const std::string& diameterText, const std::string& depthText,
                                   InputMode mode) {
    return "Parabola Freq " + frequencyText + " Diam " + diameterText +
           (mode == InputMode::DiameterDepth ? " Depth " : " f_over_D ") + depthText + ".txt";
}

std::string OffsetDefaultFileName(const std::string& frequencyText, const std::string& largeText,
                                  const std::string& smallText, const std::string& depthText) {
    return "Parabola Offset Freq " + frequencyText + " LgDiam " + largeText + " SmDiam " +
           smallText + " Depth " + depthText + ".txt";
}

std::string CentredResultFileBytes(const CentredFileFields& f, char separator) {
    std::string text;
    text += "Frequency\t" + f.frequencyText + " MHz\r\n";
    text += "Diameter \t" + f.diameterText + " " + f.unitText + "\r\n";
    text += "Depth    \t" + FormatFixed00(f.depth, separator) + " " + f.unitText + "\r\n";
    text += "f/D      \t" + GeneralNumberText(f.feedFOverD, separator) + "\r\n";
    text += std::string(25, '-') + "\r\n";
    text += f.resultText + "\r\n";
    return Utf8ToWindows1252(text);
}

std::string OffsetResultFileBytes(const OffsetFileFields& f) {
    std::string text;
    text += "Frequency      \t" + f.frequencyText + " MHz\r\n";
    text += "Large Diameter \t" + f.largeText + " " + f.unitText + "\r\n";
    text += "Small Diameter \t" + f.smallText + " " + f.unitText + "\r\n";
    text += "Depth          \t" + f.depthText + " " + f.unitText + "\r\n";
    text += "Distance of deepest point from bottom edge along large axis\t" +
            f.deepestPositionText + " " + f.unitText + "\r\n";
    text += std::string(25, '-') + "\r\n";
    text += f.resultText + "\r\n";
    return Utf8ToWindows1252(text);
}

} // namespace quorvane::feed
