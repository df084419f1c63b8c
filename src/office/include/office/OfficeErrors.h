// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Error numbers of the spreadsheet and printer hand-offs, beside the
// program-wide ones of core/RuntimeError.h.
namespace quorvane::office_errors {

inline constexpr int kObjectNotSet = 91;
inline constexpr int kAutomationError = 440;
inline constexpr int kPrinterError = 482;
inline constexpr int kNoDefaultPrinter = 484;
inline constexpr int kApplicationDefined = 1004; // the spreadsheet refused a value

inline constexpr const char* kObjectNotSetText = "Object variable or With block variable not set";
inline constexpr const char* kAutomationErrorText = "Automation error";
inline constexpr const char* kPrinterErrorText = "Printer error";
inline constexpr const char* kNoDefaultPrinterText =
    "There is no default printer. Make sure a printer is set up correctly.";

} // namespace quorvane::office_errors
