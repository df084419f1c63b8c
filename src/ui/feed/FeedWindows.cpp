#include "ui/feed/FeedWindows.h"

#include "ui/feed/frmWifiCentered.h"
#include "ui/feed/frmWifiOffset.h"

namespace quorvane {

void OpenCentredFeedWindow(MainWindowAccess& main) {
    frmWifiCentered window(main);
    window.exec();
}

void OpenOffsetFeedWindow(MainWindowAccess& main) {
    frmWifiOffset window(main);
    window.exec();
}

} // namespace quorvane
