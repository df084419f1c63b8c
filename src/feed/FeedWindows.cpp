#include "feed/FeedWindows.h"

#include "feed/frmWifiCentered.h"
#include "feed/frmWifiOffset.h"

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
