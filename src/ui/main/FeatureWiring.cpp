// The one place where the features of the other subsystems hook into the
// main window. Each block below belongs to one subsystem and is edited only
// by it: its includes, its load/unload steps and the handlers of its menu
// items. A handler receives the window as MainWindowAccess (`w`) and may use
// frmInput's public helpers (FileMenu, PopupFileMenu, SetWebSitesPanel,
// EnableMenuItems). `w.OnAction(name, handler)` connects a menu item
// (triggered) or a push button (clicked) found by its control name.
#include <QAction>
#include <QPushButton>

#include "ui/main/frmInput.h"

// ===== Exports and the save flow (src/export) =====
#include "flows/ExportSaves.h"

// ===== Feed calculator windows (src/feed) =====
#include "ui/feed/FeedWindows.h"

// ===== Settings file and input values files (src/settings) =====
#include "flows/ConfigsFlows.h"
#include "flows/InputValuesFlows.h"

// ===== Spreadsheet and printing (src/office) =====
#include "office/PrintForm.h"
#include "office/SpreadsheetTransfer.h"

// ===== Bitmap of the drawing (src/office/bitmap) =====
#include "office/bitmap/GraphicToBitmap.h"

// ===== Websites panel and About window (src/ui/links) =====
#include "ui/links/WebSitesPanel.h"
#include "ui/links/frmAbout.h"

namespace quorvane {

namespace {

// ===== Exports and the save flow (src/export) =====
// The save sequence and its writers.
void ConnectExports(frmInput& w) {
    MainWindowAccess* window = &w;
    auto save = [window](ExportFormat f) { return [window, f] { SaveExport(*window, f); }; };
    w.OnAction("mnuFileSaveTxtFile", save(ExportFormat::Text));
    w.OnAction("btnSave", save(ExportFormat::Text));
    w.OnAction("mnuFileSaveStreamFile", save(ExportFormat::Stream));
    w.OnAction("mnuFileSaveTabularFile", save(ExportFormat::Tabular));
    w.OnAction("mnuFileSaveCorelDrawFile", save(ExportFormat::Plotter));
    w.OnAction("mnuFileSaveDXFFile", save(ExportFormat::Dxf));
    w.OnAction("mnuSaveDataToExcelTxtFile", save(ExportFormat::ExcelText));
    w.OnAction("mnuFileSaveHPGL2File", save(ExportFormat::Hpgl));
}

// ===== Feed calculator windows (src/feed) =====
// The two modal calculator windows.
void ConnectFeedWindows(frmInput& w) {
    MainWindowAccess* window = &w;
    w.OnAction("mnuWifiCalcDo", [window] { OpenCentredFeedWindow(*window); });
    w.OnAction("mnuWifiNonSymmetricalCalcDo", [window] { OpenOffsetFeedWindow(*window); });
}

// ===== Settings file and input values files (src/settings) =====
// Loading and saving the input values files.
void ConnectInputValues(frmInput& w) {
    MainWindowAccess* window = &w;
    w.OnAction("mnuFileLoadInputValues", [window] { LoadInputValues(*window); });
    w.OnAction("mnuFileSaveInputValues", [window] { SaveInputValues(*window); });
}

// ===== Spreadsheet and printing (src/office) =====
// The points to the spreadsheet application; the two print commands.
void ConnectOffice(frmInput& w) {
    MainWindowAccess* window = &w;
    w.OnAction("mnuFileSaveinExcel", [window] { LoadDataIntoExcel(*window); });
    w.OnAction("PrintParabolaGraphic", [window] { PrintParabolaGraphic(*window); });
    w.OnAction("mnuPrinttoPrinter", [window] { PrintParabola(*window); });
}

// ===== Bitmap of the drawing (src/office/bitmap) =====
void ConnectBitmap(frmInput& w) {
    MainWindowAccess* window = &w;
    w.OnAction("mnuFileSaveGraphicToBmp", [window] { SaveGraphicToBitmap(*window); });
}

// ===== Websites panel and About window (src/ui/links) =====
void ConnectLinks(frmInput& w) {
    frmInput* window = &w;
    w.OnAction("mnuAboutAbout", [window] { links::ShowAboutWindow(window); });
    w.OnAction("mnuFileWebsites", [window] {
        if (auto* panel = qobject_cast<links::WebSitesPanel*>(window->WebSitesPanel()))
            panel->ShowOverWindow();
    });
}

} // namespace

// ===== Websites panel (src/ui/links) =====
// Called at load, before the default colours are set: builds the panel and
// hands it to SetWebSitesPanel.
void frmInput::LoadWebSites() {
    auto* panel = new links::WebSitesPanel(this, FileMenu());
    SetWebSitesPanel(panel);
    panel->LoadWebSites();
}

// ===== Settings file (src/settings) =====
// Called at load after the default colours are set; may replace
// State().foregroundColor and State().backgroundColor.
void frmInput::LoadConfigs() {
    ::quorvane::LoadConfigs(State());
}

// ===== Settings file (src/settings) =====
// Called once when the window unloads (Exit or the close box).
void frmInput::SaveConfigs() {
    ::quorvane::SaveConfigs(State());
}

void frmInput::ConnectFeatureActions() {
    ConnectExports(*this);
    ConnectFeedWindows(*this);
    ConnectInputValues(*this);
    ConnectOffice(*this);
    ConnectBitmap(*this);
    ConnectLinks(*this);
}

} // namespace quorvane
