// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ScriptedPlatform.h"
#include "ui/links/AboutDialog.h"
#include "ui/links/AuthorContact.h"
#include "ui/links/LinkLabel.h"

using namespace quorvane;
using namespace quorvane::links;

namespace {

const QString kMailTarget = "mailto:author@example.org?subject=Quorvane%20Program%20Feedback&body="
                            "Comments%20on%20the%20Program";

enum class Close { Enter, Esc, OkButton };

} // namespace

TEST(LinksAbout, OpensModallyBesideTheMainWindowAndClosesByEnterEscOrOk) {
    ScriptedPlatform platform;
    QWidget mainWindow;
    mainWindow.setGeometry(120, 90, 754, 329);
    mainWindow.show();

    for (Close how : {Close::Enter, Close::Esc, Close::OkButton}) {
        SCOPED_TRACE(int(how));
        bool seen = false, modal = false, closed = false;
        QPoint where;
        QString caption, focus;
        QTimer::singleShot(0, &mainWindow, [&] {
            auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            if (!about)
                return;
            seen = true;
            modal = about->isModal() && about->windowModality() != Qt::NonModal;
            where = about->pos();
            caption = about->windowTitle();
            focus = about->focusWidget() ? about->focusWidget()->objectName() : QString();
            switch (how) {
            case Close::Enter:
                QTest::keyClick(about->focusWidget(), Qt::Key_Return);
                break;
            case Close::Esc:
                QTest::keyClick(about->focusWidget(), Qt::Key_Escape);
                break;
            case Close::OkButton:
                QTest::mouseClick(about->OkButton(), Qt::LeftButton);
                break;
            }
            closed = !about->isVisible();
            if (!closed)
                about->reject(); // never leave the test waiting
        });
        ShowAboutDialog(&mainWindow);
        ASSERT_TRUE(seen);
        EXPECT_TRUE(modal);
        EXPECT_TRUE(closed);
        EXPECT_EQ(where, mainWindow.pos() + QPoint(67, 67)); // 1000 twips
        EXPECT_EQ(caption, "About This Program");
        EXPECT_EQ(focus, "Command1"); // read while the window was open
    }
    EXPECT_TRUE(platform.shellOpened.empty());
}

TEST(LinksAbout, LinksOpenTheirTargetsAndLeaveTheWindowOpen) {
    ScriptedPlatform platform;
    AboutDialog about(nullptr, kDefaultAuthorEmail);
    about.show();
    EXPECT_EQ(about.size(), QSize(331, 189));
    EXPECT_EQ(about.MailLabel()->text(), "author@example.org");
    EXPECT_EQ(about.MailLabel()->toolTip(), "Email the Author of Quorvane");
    EXPECT_TRUE(about.WebLabel()->font().underline());
    EXPECT_EQ(about.OkButton()->text(), "OK");
    EXPECT_TRUE(about.OkButton()->isDefault());

    // The text labels and the background do not react.
    for (const char* name : {"Label1_1", "Label1_2", "Label1_3"})
        QTest::mouseClick(about.findChild<QLabel*>(name), Qt::LeftButton);
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(platform.shellOpened.empty());

    QTest::mouseClick(about.MailLabel(), Qt::LeftButton);
    QTest::mouseClick(about.WebLabel(), Qt::LeftButton);
    // By keyboard: Tab reaches the links, Space opens the focused one.
    about.WebLabel()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(about.WebLabel(), Qt::Key_Tab);
    ASSERT_EQ(about.focusWidget(), about.MailLabel());
    QTest::keyClick(about.MailLabel(), Qt::Key_Space);
    EXPECT_EQ(platform.shellOpened, (std::vector<QString>{
                                        kMailTarget,
                                        "https://en.wikipedia.org/wiki/Parabolic_antenna",
                                        kMailTarget,
                                    }));
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.result(), 0);

    // A desktop without a mail program: still nothing shown by the program.
    platform.shellOpenSucceeds = false;
    QTest::mouseClick(about.MailLabel(), Qt::LeftButton);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(about.isVisible());
}

TEST(LinksAbout, EnterClosesTheWindowWhateverWasClickedOrFocusedBefore) {
    ScriptedPlatform platform;
    enum class Before { ClickWebLink, ClickMailLink, TabToMailLink };
    for (Before before : {Before::ClickWebLink, Before::ClickMailLink, Before::TabToMailLink}) {
        SCOPED_TRACE(int(before));
        platform.shellOpened.clear();
        AboutDialog about(nullptr, kDefaultAuthorEmail);
        about.show();
        QApplication::setActiveWindow(&about);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        switch (before) {
        case Before::ClickWebLink:
            QTest::mouseClick(about.WebLabel(), Qt::LeftButton);
            break;
        case Before::ClickMailLink:
            QTest::mouseClick(about.MailLabel(), Qt::LeftButton);
            break;
        case Before::TabToMailLink:
            about.MailLabel()->setFocus(Qt::TabFocusReason);
            break;
        }
        const size_t opened = platform.shellOpened.size();
        // A click leaves the focus on OK.
        if (before != Before::TabToMailLink) {
            EXPECT_EQ(about.focusWidget(), about.OkButton());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.result(), QDialog::Accepted);
        EXPECT_EQ(platform.shellOpened.size(), opened) << "Enter opened a link";
    }
}

TEST(LinksAbout, MailLinkEncodesEveryPart) {
    const struct {
        const char* address;
        const char* expected;
    } cases[] = {
        {"author@example.org", "mailto:author@example.org"},
        {"first.last+dish@example.org", "mailto:first.last%2Bdish@example.org"},
        {"a&b?c d@example.org", "mailto:a%26b%3Fc%20d@example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(FeedbackMailLink(c.address),
                  QString(c.expected) +
                      "?subject=Quorvane%20Program%20Feedback&body=Comments%20on%20the%20Program");
    }
}

TEST(LinksAbout, AuthorAddressIsASettingWithANeutralDefault) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    EXPECT_EQ(AuthorEmailAddress(), "author@example.org");
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Quorvane");
        s.setValue(kAuthorEmailKey, "  maker@example.org ");
    }
    EXPECT_EQ(AuthorEmailAddress(), "maker@example.org");
}
