// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "platform/ScriptedPlatform.h"
#include "ui/links/LinkLabel.h"
#include "ui/links/WebSites.h"
#include "ui/links/WebSitesPanel.h"

using namespace quorvane;
using namespace quorvane::links;

namespace {

// The panel as the main window hosts it: inside a window of the main
// window's size, over another control, with a File menu to pop up.
class LinksPanel : public ::testing::Test {
protected:
    // Order matters here: the panel is built and loaded before the button is created, so the
    // button, as the later sibling, stacks above the panel until ShowOverWindow raises it. The
    // host is shown last so that every child that is not hidden appears with it.
    void SetUp() override {
        host.resize(790, 335);
        // The label gets the focus in the keyboard test, which then checks that hiding the panel
        // gives the focus back to it.
        underneath = new QLabel("underneath", &host);
        underneath->setGeometry(0, 0, 790, 335);
        // The first item starts disabled so that the right-click test can check that popping up
        // the menu leaves each item's enabled state alone.
        fileMenu.addAction("Save Data to DXF (.dxf) File")->setEnabled(false);
        fileMenu.addAction("E&xit");
        panel = new WebSitesPanel(&host, &fileMenu);
        // Loaded once per test, before any test calls ShowOverWindow, SiteLabel or Heading.
        panel->LoadWebSites();
        // A control created after the panel starts out in front of it.
        cover = new QPushButton("in front", &host);
        // Spanning the whole host, the button is what childAt finds at any point unless the panel
        // is raised over it.
        cover->setGeometry(0, 0, 790, 335);
        host.show();
    }
    // A right-click case can leave the menu popped up, so it is hidden before the fixture is
    // destroyed.
    void TearDown() override { fileMenu.hide(); }

    // Declared first, so it is destroyed last, after host and its children. The tests read what it
    // recorded (shellOpened, boxes, unexpected) and set shellOpenSucceeds to script a failing
    // browser.
    ScriptedPlatform platform;
    QWidget host;
    QLabel* underneath = nullptr;
    QPushButton* cover = nullptr;
    QMenu fileMenu;
    WebSitesPanel* panel = nullptr;
};

// Place of a label's top-left corner in twips; Px turns it into the pixels that the label's pos()
// must show.
struct Entry {
    const char* title;
    int left;
    int top;
};
// Titles and places, as they must appear.
const Entry kEntries[kWebSiteCount] = {
    {"Parabola History and Examples", 270, 450},
    {"Parabola Math", 270, 750},
    {"Parabola Animation", 270, 1050},
    {"Parabola Focal Point Math", 270, 1350},
    {"Parabola Focal Point Animation", 270, 1650},
    {"Parabola Math and Examples", 270, 1950},
    {"Parabola History and Math", 270, 2250},
    {"Cook hotdogs with the Sun in minutes.", 3240, 450},
    {"Home Parabola project using mirrors", 3240, 750},
    {"A Parabolic Solar Cooker for Unattended Cooking", 3240, 1050},
    {"The Everest Parabolic Cooker", 7740, 1050},
    {"Parabolic Solar Collector Design Instructions", 3240, 1650},
    {"Parabola Design - Wood Model", 3240, 1950},
    {"Parabolic Troughs - Solar Hot Water Heaters", 3240, 2250},
    {"Examples of Available Solar Cooker Products", 3240, 2550},
    {"The Idea of Solar Cooking", 7740, 1650},
    {"Making a Parabolic Reflector Out of a Flat Sheet", 3240, 3150},
    {"Making a Parabolic Reflector from Trash", 3240, 3450},
    {"The Ninth International Conference on Solar Cooking", 3240, 3750},
    {"Reflective Solar Cooker Technical Discussion", 3240, 4050},
    {"Parabolic Cookers", 7740, 1350},
    {"Review of Solar Cooker Designs", 7740, 450},
    {"How to make and use Parvati Solar Cooker ", 3240, 1350},
    {"Designing and Building Home Made Focusing Solar Cookers", 3240, 4350},
    {"Solar Cooker Resources", 7740, 750},
    {"Lots More Solar Links", 270, 4050},
    {"Commercial Site Solar Cookers and Water Purification", 3240, 2850},
    {"Calculating the Energy from Sunlight", 7740, 1950},
    {"Earth's Energy Balance", 7740, 2250},
    {"How Sunphotometers Determine Optical Depth", 7740, 2550},
    {"Biosphere Activated: Solar Power", 7740, 2850},
    {"Alternative Energy Institute, Inc.", 7740, 3150},
    {"Solar Energy - From Sun to Earth", 7740, 3450},
    {"Solar Energy - World Distribution", 7740, 3750},
    {"Solar Radiation Resource Information", 7740, 4050},
    {"U.S. Solar Radiation Resource Maps", 7740, 4350},
    {"EcoWorld - Solar PV & Thermal Concentrators ", 7740, 4620},
    {"Purple Parabola Place", 270, 2550},
    {"Parabolas", 270, 2850},
    {"Parabolas in Life", 270, 3150},
    {"Parabola Application", 270, 3450},
    {"Why Are Satellite Dishes Parabolic?", 270, 3750},
};

// Divides by 15 and rounds to the nearest pixel: adding 7 makes a remainder of 8 or more round up.
int Px(int twips) {
    // Example: 1050 gives 1057 / 15 = 70, and 4620 gives 4627 / 15 = 308.
    return (twips + 7) / 15;
}

} // namespace

// Two rounds show that the panel can be shown again after Hide and is raised over the button each
// time. The expected size is 8 pixels smaller than the 790 x 335 host each way, so at (2, 4) the
// panel leaves 6 pixels to the right and 4 below.
TEST_F(LinksPanel, HiddenAtStartShownOverTheWindowAndGoneAfterHide) {
    EXPECT_FALSE(panel->isVisible());
    // Before the panel is shown, the button made after it is in front.
    EXPECT_EQ(host.childAt(100, 100), cover);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel->ShowOverWindow();
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->pos(), QPoint(2, 4));
        EXPECT_EQ(panel->size(), QSize(782, 327));
        // In front of every other control: a point of its background is the panel's.
        EXPECT_EQ(host.childAt(700, 20), panel);

        EXPECT_EQ(panel->HideButton()->text(), "&Hide");
        QTest::mouseClick(panel->HideButton(), Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible());
        // Once the panel is hidden, the same point belongs to the button again.
        EXPECT_EQ(host.childAt(700, 20), cover);
    }
    EXPECT_TRUE(platform.shellOpened.empty());
}

// Each label is checked against its row in kEntries, found by the same index.
TEST_F(LinksPanel, LabelsShowTheTitlesUnderlinedAtTheirPlaces) {
    panel->ShowOverWindow();
    for (int i = 0; i < kWebSiteCount; ++i) {
        SCOPED_TRACE(i);
        LinkLabel* label = panel->SiteLabel(i);
        EXPECT_EQ(label->objectName(), QString("lblParabolaSites_%1").arg(i));
        EXPECT_EQ(label->text(), kEntries[i].title);
        // Entry 1 at (270, 750) twips must sit at (18, 50): 277 / 15 = 18 and 757 / 15 = 50.
        EXPECT_EQ(label->pos(), QPoint(Px(kEntries[i].left), Px(kEntries[i].top)));
        EXPECT_TRUE(label->font().underline());
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        // Entry 25, "Lots More Solar Links", is the only red link; every other one is blue.
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  i == 25 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        // Sized to the whole title, and clear of every other label and of
        // the window's edge, so that a click lands on the link it points at.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        // Label geometry is relative to the panel, so the panel's x is added before comparing with
        // the host's width.
        EXPECT_LE(label->geometry().right() + panel->x(), host.width());
        // Comparing only with earlier labels checks each pair once.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(label->geometry().intersects(panel->SiteLabel(j)->geometry()))
                << "with " << j;
    }
    EXPECT_EQ(panel->Heading(0)->text(), "Websites about Parabolas");
    EXPECT_EQ(panel->Heading(1)->text(),
              "Websites about Solar Projects: Solar Collectors and Solar Cooking");
    for (QLabel* heading : {panel->Heading(0), panel->Heading(1)}) {
        EXPECT_TRUE(heading->font().bold());
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    }
    // (2970, 150) twips give (198, 10) pixels.
    EXPECT_EQ(panel->Heading(1)->pos(), QPoint(Px(2970), Px(150)));
}

// At 748 x 284 the host is smaller than the 790 x 335 the panel fills in the fixture, so the rows
// must be squeezed without overlapping or cutting titles short.
TEST_F(LinksPanel, TakesTheRoomOfAShorterWindowWithEverythingInView) {
    // The main window's client area: narrower and lower than the full panel.
    host.setFixedSize(748, 284);
    panel->ShowOverWindow();
    // The room is in host coordinates, so each child geometry is moved by the panel's position
    // before the check.
    const QRect room(QPoint(0, 0), host.size());
    EXPECT_TRUE(room.contains(panel->geometry()));
    EXPECT_TRUE(room.contains(panel->HideButton()->geometry().translated(panel->pos())));
    for (int i = 0; i < kWebSiteCount; ++i) {
        SCOPED_TRACE(i);
        const QRect g = panel->SiteLabel(i)->geometry();
        EXPECT_TRUE(room.contains(g.translated(panel->pos())));
        // The width is measured against the table's title, so a label that was shortened or cut
        // off would fail.
        EXPECT_GE(g.width(),
                  panel->SiteLabel(i)->fontMetrics().horizontalAdvance(kEntries[i].title));
        // Every ordered pair is checked here; only a label against itself is skipped.
        for (int j = 0; j < kWebSiteCount; ++j) {
            if (j == i)
                continue;
            EXPECT_FALSE(g.intersects(panel->SiteLabel(j)->geometry())) << "with " << j;
            // Rows keep their order within a column.
            if (kEntries[j].left == kEntries[i].left && kEntries[j].top < kEntries[i].top) {
                // Example: entries 0 and 1 both have left 270 and tops 450 and 750, so label 0
                // must still be above label 1 after the squeeze.
                EXPECT_LT(panel->SiteLabel(j)->y(), g.y()) << "below " << j;
            }
        }
        // Both rectangles are in panel coordinates, so no translation is needed.
        EXPECT_FALSE(g.intersects(panel->HideButton()->geometry()));
    }
}

TEST_F(LinksPanel, EachLinkOpensItsOwnAddress) {
    panel->ShowOverWindow();
    // Wherever a label sits, it opens its own entry.
    panel->SiteLabel(1)->move(600, 300);
    // The set ends up with kWebSiteCount members only if no two entries share an address.
    std::set<QString> distinct;
    for (int i = 0; i < kWebSiteCount; ++i) {
        SCOPED_TRACE(i);
        // WebSites() is indexed like the labels, so entry i is the address label i must open.
        const QString address = WebSites()[i].address;
        EXPECT_TRUE(address.startsWith("https://")) << address.toStdString();
        distinct.insert(address);
        // Cleared each round so that the check below sees only the page this click opened.
        platform.shellOpened.clear();
        QTest::mouseClick(panel->SiteLabel(i), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(platform.shellOpened, std::vector<QString>{address});
    }
    EXPECT_EQ(distinct.size(), size_t(kWebSiteCount));
    // A browser that opens without failing raises no message box.
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(LinksPanel, RightButtonOnThePanelPopsUpTheFileMenu) {
    panel->ShowOverWindow();
    struct Case {
        const char* what;
        QWidget* target;
        QPoint at;
    } cases[] = {
        {"link label", panel->SiteLabel(7), {4, 4}},
        {"first heading", panel->Heading(0), {4, 4}},
        {"second heading", panel->Heading(1), {4, 4}},
        {"background", panel, {700, 200}},
        {"hide button", panel->HideButton(), {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // On the link label a left click opens its page, and on the Hide button it hides the
        // panel, so the no-op check is skipped for those two. The Hide button case is last, so the
        // hidden panel affects no later case.
        QTest::mousePress(c.target, Qt::LeftButton, {}, c.at);
        QTest::mouseRelease(c.target, Qt::LeftButton, {}, c.at);
        if (c.target != panel->SiteLabel(7) && c.target != panel->HideButton()) {
            EXPECT_FALSE(fileMenu.isVisible()); // the left button does nothing there
            EXPECT_TRUE(panel->isVisible());
        }
        // Cleared after the left click, so a page opened by the link label's left click is not
        // counted against the right click.
        platform.shellOpened.clear();
        QTest::mousePress(c.target, Qt::RightButton, {}, c.at);
        EXPECT_TRUE(fileMenu.isVisible());
        // The menu pops up at the pressed point: a pixel just right of and below the click lies
        // inside it.
        EXPECT_TRUE(fileMenu.geometry().contains(c.target->mapToGlobal(c.at) + QPoint(1, 1)));
        EXPECT_FALSE(fileMenu.actions()[0]->isEnabled()); // items keep their own state
        EXPECT_TRUE(platform.shellOpened.empty());        // a right click opens no page
        // The menu is hidden before the next case so that its visibility check starts from a
        // closed menu.
        QTest::mouseRelease(c.target, Qt::RightButton, {}, c.at);
        fileMenu.hide();
    }
}

TEST_F(LinksPanel, FailingBrowserShowsNothing) {
    // The scripted platform now reports the shell open as failed.
    platform.shellOpenSucceeds = false;
    panel->ShowOverWindow();
    // Counting top-level widgets before the click catches any window shown outside the platform's
    // boxes.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    QTest::mouseClick(panel->SiteLabel(0), Qt::LeftButton, {}, QPoint(3, 3));
    // The browser is still asked once; only its failure goes unreported.
    EXPECT_EQ(platform.shellOpened.size(), 1u);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(platform.unexpected.empty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(LinksPanel, KeyboardStaysOnThePanelAndOpensTheFocusedLink) {
    // The label gets a focus policy and the focus before the panel is shown, so the end of the
    // test can check where the focus goes back to.
    underneath->setFocusPolicy(Qt::StrongFocus);
    underneath->setFocus();
    panel->ShowOverWindow();
    // Showing the panel moves the focus onto the first link.
    EXPECT_EQ(host.focusWidget(), panel->SiteLabel(0));

    // Down the first column (entries 0-6, 37-41, 25), then on to the second.
    QWidget* w = panel->SiteLabel(0);
    // The first column holds 13 labels (7 + 5 + 1), so from label 0, twelve Tabs reach label 25
    // and the thirteenth lands on label 7.
    for (int k = 0; k < 13; ++k) {
        QTest::keyClick(w, Qt::Key_Tab);
        // keyClick sends to the widget it is given, so each key goes to whatever holds the focus
        // after the one before it.
        w = host.focusWidget();
    }
    EXPECT_EQ(w, panel->SiteLabel(7));
    // Backwards from the first link wraps to the button, not to what is underneath.
    panel->SiteLabel(0)->setFocus();
    QTest::keyClick(panel->SiteLabel(0), Qt::Key_Backtab);
    EXPECT_EQ(host.focusWidget(), panel->HideButton());
    QTest::keyClick(panel->HideButton(), Qt::Key_Tab);
    EXPECT_EQ(host.focusWidget(), panel->SiteLabel(0));

    // Return and Space each open the focused link once, so the same address is recorded twice.
    QTest::keyClick(panel->SiteLabel(0), Qt::Key_Return);
    QTest::keyClick(panel->SiteLabel(0), Qt::Key_Space);
    EXPECT_EQ(platform.shellOpened,
              (std::vector<QString>{WebSites()[0].address, WebSites()[0].address}));

    // Hiding gives the focus back.
    QTest::keyClick(panel->HideButton(), Qt::Key_Space);
    EXPECT_FALSE(panel->isVisible());
    // The focus goes back to the label that had it before the panel was shown, not to the button
    // in front of it.
    EXPECT_EQ(host.focusWidget(), underneath);
}

TEST_F(LinksPanel, ScreenReadersSeeNamedLinksWithAPressAction) {
    panel->ShowOverWindow();
    // Entry 36's title ends with a space in the table, but the expected accessible name has none.
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(panel->SiteLabel(36));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), "EcoWorld - Solar PV & Thermal Concentrators");
    EXPECT_TRUE(link->state().focusable);
    ASSERT_NE(link->actionInterface(), nullptr);
    // Pressing through the accessibility interface opens the same address as a mouse click.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(platform.shellOpened, std::vector<QString>{WebSites()[36].address});

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(panel->HideButton());
    // The button text is "&Hide"; its accessible name drops the mnemonic ampersand.
    EXPECT_EQ(button->text(QAccessible::Name), "Hide");
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name).isEmpty());
}

TEST_F(LinksPanel, UnderlinesShowWholeAboveTheWindowsBottomEdge) {
    // The main window's client area, which squeezes the rows together.
    host.setFixedSize(748, 284);
    panel->ShowOverWindow();
    // The grab is in panel coordinates, the same ones label geometry uses, so label x and y index
    // the image directly.
    const QImage shot = panel->grab().toImage();
    // The link blue, also where the text is smoothed.
    auto blue = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return c.blue() > 150 && c.red() < 120 && c.green() < 120;
    };
    // The last rows of the three columns; the last of the third column is lowest.
    for (int i : {41, 23, 36}) {
        SCOPED_TRACE(i);
        const LinkLabel* label = panel->SiteLabel(i);
        int lowest = -1, underline = 0;
        // Scans every pixel row from the label's top down to the image's bottom, within the
        // label's width, and keeps the lowest row that has any blue together with that row's count
        // of blue pixels.
        for (int y = label->y(); y < shot.height(); ++y) {
            int run = 0;
            for (int x = label->x(); x < label->x() + label->width(); ++x)
                run += blue(x, y);
            // The lowest blue row must span at least 90% of the trimmed title's width, which
            // allows for smoothed ends that miss the colour threshold.
            if (run > 0) {
                lowest = y;
                underline = run;
            }
        }
        // The lowest blue row is the underline, under the whole title, a few
        // pixels clear of the panel's (and the window's) bottom edge.
        EXPECT_GE(underline,
                  label->fontMetrics().horizontalAdvance(label->text().trimmed()) * 9 / 10);
        // The lowest blue row must be at or above height - 4, so the last three pixel rows of the
        // panel carry no blue.
        EXPECT_LE(lowest, panel->height() - 4);
    }
}
