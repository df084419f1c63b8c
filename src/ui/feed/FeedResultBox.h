// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The result box of a feed window: several lines, no scroll bars, words
// wrapped. Texts come and go with "\r\n" line ends.
#include <QPlainTextEdit>
#include <string>

namespace quorvane {

QPlainTextEdit* NewFeedResultBox(QWidget* parent, QRect geometry);
void SetResultBoxText(QPlainTextEdit* box, const std::string& text);
std::string ResultBoxText(const QPlainTextEdit* box);

} // namespace quorvane
