// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's colour numbers: 0x00BBGGRR for a plain colour (red in the
// lowest byte), 0x80000000 + n for the desktop's system colour n, resolved
// through the Qt palette.
#include <QColor>
#include <QPalette>
#include <cstdint>

namespace quorvane {

// System colour numbers the window uses.
inline constexpr int kSysMenu = 4;
inline constexpr int kSysCaptionText = 9;
inline constexpr int kSysActiveBorder = 10;

QColor SystemColor(int index, const QPalette& palette);
QColor ColorFromNumber(std::int32_t number, const QPalette& palette);
std::int32_t NumberFromColor(const QColor& color);

} // namespace quorvane
