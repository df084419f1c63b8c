// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place where the features of the other subsystems hook into the
// main window: their load and unload steps and the handlers of their menu
// items and buttons. A handler receives the window as MainWindowAccess.
#include <QAction>
#include <QPushButton>

#include "flows/ConfigsFlows.h"
#include "flows/ExportSaves.h"
#include "flows/GraphicToBitmap.h"
#include "flows/InputValuesFlows.h"
#include "office/PrintForm.h"
#include "office/SpreadsheetTransfer.h"
#include "ui/feed/FeedDialogs.h"
#include "ui/links/AboutDialog.h"
#include "ui/links/WebSitesPanel.h"
#include "ui/main/MainWindow.h"
#include "ui/offsetdish/OffsetDishWindow.h"
#include "ui/performance/PerformanceWindow.h"
#include "ui/templates/BuildTemplatesDialog.h"

namespace quorvane {

// Builds the websites panel and hands it to SetWebSitesPanel; called when
// the panel is first shown (it is hidden until then, and building it is a
// tenth of the start-up).
void MainWindow::LoadWebSites() {
    auto* panel = new links::WebSitesPanel(this, FileMenu());
    SetWebSitesPanel(panel);
    panel->LoadWebSites();
}

// Called at load after the default colours are set; may replace both.
void MainWindow::LoadConfigs() {
    ::quorvane::LoadConfigs(State());
    ::quorvane::LoadToolChoices(State());
}

// Called once when the window unloads (Exit or the close box).
void MainWindow::SaveConfigs() {
    ::quorvane::SaveConfigs(State());
    ::quorvane::SaveToolChoices(State());
}

void MainWindow::ConnectFeatureActions() {
    MainWindowAccess& window = *this;
    auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };

    // The saves of the export table's rows; the button saves the report.
    auto save = [&window](ExportFormat f) { return [&window, f] { SaveExport(window, f); }; };
    for (const auto& [format, action] : actions_.saves)
        on(action, save(format));
    connect(saveButton_, &QPushButton::clicked, this, save(ExportFormat::Text));

    // The two modal feed calculator windows.
    on(actions_.centredFeed, [&window] { OpenCentredFeedDialog(window); });
    on(actions_.offsetFeed, [&window] { OpenOffsetFeedDialog(window); });

    // The Tools menu's windows.
    on(actions_.buildTemplates, [&window] { OpenBuildTemplatesDialog(window); });

    // The input values file (its save is a row of the export table).
    on(actions_.loadInputValues, [&window] { LoadInputValues(window); });

    // The spreadsheet application, the two print commands and the bitmap.
    on(actions_.openInSpreadsheet, [&window] { LoadDataIntoExcel(window); });
    on(actions_.printGraphic, [&window] { PrintParabolaGraphic(window); });
    on(actions_.printLineDrawing, [&window] { PrintParabola(window); });
    on(actions_.saveBitmap, [&window] { SaveGraphicToBitmap(window); });

    // The Tools menu.
    on(actions_.performance, [&window] { OpenPerformanceWindow(window); });
    on(actions_.offsetDish, [&window] { OpenOffsetDishWindow(window); });

    // The About window and the websites panel.
    on(actions_.about, [this] { links::ShowAboutDialog(this); });
    on(actions_.webSites, [this] {
        if (!webSitesPanel_)
            LoadWebSites();
        if (auto* panel = qobject_cast<links::WebSitesPanel*>(webSitesPanel_.data()))
            panel->ShowOverWindow();
    });
}

} // namespace quorvane
