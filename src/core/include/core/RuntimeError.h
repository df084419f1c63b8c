// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The run-time error used program-wide: a number, a description and, where
// one is stated, the source that raised it. Every failure path ends in a box
// that shows the number and the description.
#include <stdexcept>
#include <string>

namespace quorvane {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, std::string description, std::string source = {});

    int Number() const { return number_; }
    const std::string& Description() const { return description_; }
    const std::string& Source() const { return source_; }

private:
    int number_;
    std::string description_;
    std::string source_;
};

// One number and one description per kind of failure, used everywhere.
namespace errors {
inline constexpr int kInvalidArgument =
    5; // log of a number not above 0, sqrt of a negative, asin outside -1..1
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;  // a text that is not a number
inline constexpr int kInternalError = 51; // anything else a step raised
inline constexpr int kBadFileName = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDiskFull = 61;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kInvalidPropertyValue = 380; // a slider value outside its range
inline constexpr int kCannotCreateObject = 429;   // an application that cannot be started

inline constexpr const char* kInvalidArgumentText = "Invalid procedure call or argument";
inline constexpr const char* kOverflowText = "Overflow";
inline constexpr const char* kOutOfMemoryText = "Out of memory";
inline constexpr const char* kSubscriptOutOfRangeText = "Subscript out of range";
inline constexpr const char* kDivisionByZeroText = "Division by zero";
inline constexpr const char* kTypeMismatchText = "Type mismatch";
inline constexpr const char* kBadFileNameText = "Bad file name or number";
inline constexpr const char* kFileNotFoundText = "File not found";
inline constexpr const char* kDiskFullText = "Disk full";
inline constexpr const char* kPermissionDeniedText = "Permission denied";
inline constexpr const char* kPathFileAccessText = "Path/File access error";
inline constexpr const char* kPathNotFoundText = "Path not found";
inline constexpr const char* kInvalidPropertyValueText = "Invalid property value";
inline constexpr const char* kCannotCreateObjectText = "ActiveX component can't create object";
} // namespace errors

[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseInvalidArgument();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseTypeMismatch();
[[noreturn]] void RaiseInvalidPropertyValue();

} // namespace quorvane
