// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The faded picture of a large dish antenna behind the websites panel,
// painted by the program itself.
#include <QImage>

namespace quorvane::links {

inline constexpr int kDishImageWidth = 458;
inline constexpr int kDishImageHeight = 326;

// The picture, kDishImageWidth x kDishImageHeight pixels, painted once.
const QImage& FadedDishImage();

} // namespace quorvane::links
