// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the About window reaches the author and the reference page it credits.
//
// The author's e-mail address is a setting: the key "About/AuthorEmail" of
// the user-scope settings "Quorvane/Quorvane" (on Linux
// ~/.config/Quorvane/Quorvane.ini). It is only read, never written; without
// it the address is kDefaultAuthorEmail.
#include <QString>

namespace quorvane::links {

inline constexpr const char* kAuthorEmailKey = "About/AuthorEmail";
inline constexpr const char* kDefaultAuthorEmail = "author@example.org";

inline constexpr const char* kFeedbackSubject = "Quorvane Program Feedback";
inline constexpr const char* kFeedbackBody = "Comments on the Program";

// A public reference page on dish (parabolic) antennas, credited in the About
// window as background to the feed calculations.
inline constexpr const char* kAntennaReferenceAddress =
    "https://en.wikipedia.org/wiki/Parabolic_antenna";

// The author's address: the setting, or the default when it is absent or blank.
QString AuthorEmailAddress();

// A mail link to `address` that opens a new message with the feedback
// subject and body, every part percent-encoded.
QString FeedbackMailLink(const QString& address);

} // namespace quorvane::links
