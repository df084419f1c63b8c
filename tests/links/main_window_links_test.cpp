// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel and the About window as the main window's menu items reach them.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ScriptedPlatform.h"
#include "ui/links/AboutDialog.h"
#include "ui/links/LinkLabel.h"
#include "ui/links/WebSitesPanel.h"
#include "ui/main/MainWindow.h"

using namespace quorvane;
using namespace quorvane::links;

TEST(LinksInMainWindow, MenuItemsShowThePanelAndTheAboutWindow) {
    ScriptedPlatform platform;
    MainWindow window;
    window.show();

    // Built when first shown: nothing of it is on the window before.
    auto* panel = window.findChild<WebSitesPanel*>("Picture3");
    EXPECT_TRUE(panel == nullptr || !panel->isVisible());

    window.findChild<QAction*>("mnuFileWebsites")->trigger();
    panel = window.findChild<WebSitesPanel*>("Picture3");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->SiteLabel(1)->text(), "Parabola Math");
    // Everything on it can be reached in the window's client area.
    const QRect client = panel->parentWidget()->rect();
    EXPECT_TRUE(client.contains(panel->HideButton()->geometry().translated(panel->pos())));
    for (int i = 0; i < 42; ++i)
        EXPECT_TRUE(client.contains(panel->SiteLabel(i)->geometry().translated(panel->pos()))) << i;

    QTest::mousePress(panel->SiteLabel(3), Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(window.FileMenu()->isVisible());
    window.FileMenu()->hide();

    QTest::mouseClick(panel->HideButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());

    // Enter on the focused button hides the panel; it does not calculate
    // behind it (empty boxes would bring up a message).
    window.findChild<QAction*>("mnuFileWebsites")->trigger();
    panel->HideButton()->setFocus();
    QTest::keyClick(panel->HideButton(), Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
    window.findChild<QAction*>("mnuFileWebsites")->trigger();
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(platform.boxes.empty());

    QPoint where;
    QTimer::singleShot(0, &window, [&] {
        if (auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget())) {
            where = about->pos();
            about->reject();
        }
    });
    window.findChild<QAction*>("mnuAboutAbout")->trigger();
    EXPECT_EQ(where, window.pos() + QPoint(67, 67));
    EXPECT_TRUE(platform.shellOpened.empty());
}
