// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The offset window's picture: a side view of an offset dish, not to scale.
// The reflector stands tall and narrow at the left on a mounting post; red
// parallel rays arrive from the upper right, strike it and converge on the
// feed, a blue dot near the lower middle; a green arm runs from the foot of
// the post to the feed. The annotations of a calculation are drawn over it.
#include <QImage>

#include "feed/OffsetFeed.h"
#include "ui/feed/FeedPictureSurface.h"

namespace quorvane {

inline constexpr int kOffsetPictureWidth = 233;
inline constexpr int kOffsetPictureHeight = 287;

QImage OffsetIllustration();

// The annotations of one calculation on the picture surface, in its 0..1000
// coordinates: the dimension lines to the top and the bottom edge with their
// distances, and the lean of the large axis beside its angle. The surface is
// cleared first (its background picture stays).
void DrawOffsetAnnotations(FeedPictureSurface& surface, const feed::OffsetAnnotationTexts& texts);

} // namespace quorvane
