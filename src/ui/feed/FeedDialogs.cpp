// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/feed/FeedDialogs.h"

#include "ui/feed/CentredFeedDialog.h"
#include "ui/feed/OffsetFeedDialog.h"

namespace quorvane {

void OpenCentredFeedDialog(MainWindowAccess& main) {
    CentredFeedDialog window(main);
    window.exec();
}

void OpenOffsetFeedDialog(MainWindowAccess& main) {
    OffsetFeedDialog window(main);
    window.exec();
}

} // namespace quorvane
