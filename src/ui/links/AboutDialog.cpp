// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/AboutDialog.h"

#include <QLabel>
#include <QPushButton>

#include "LinksLook.h"
#include "platform/Platform.h"
#include "ui/links/AuthorContact.h"
#include "ui/links/LinkLabel.h"

namespace quorvane::links {

namespace {

constexpr int kClientWidthTwips = 4965;
constexpr int kClientHeightTwips = 2835;
constexpr int kOffsetFromMainTwips = 1000;

constexpr std::uint32_t kDarkBlue = 0x800000;
constexpr std::uint32_t kCreditRed = 0x0000C0;
constexpr std::uint32_t kDarkRed = 0x000080;

constexpr const char* kCreditText =
    "The feed calculations and their result texts follow the source code of a published "
    "amateur antenna-design program. More about dish antennas:";
constexpr const char* kWebTip = "Visit this reference page about dish antennas";
constexpr const char* kMailTip = "Email the Author of Quorvane";

template <class Label>
Label* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                 std::uint32_t colour) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setText(text);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ProgramColor(colour));
    label->setPalette(pal);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent, const QString& authorEmail)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmAbout");
    setWindowTitle("About This Program");
    setFont(DialogFont(8.25));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // The layout's outer size, kept as the inside size so that every control
    // shows whatever frame the desktop adds.
    setFixedSize(TwipsToNearestPixels(kClientWidthTwips), TwipsToNearestPixels(kClientHeightTwips));

    auto* terms = MakeLabel<QLabel>(this, "Label1_2", "", DialogFont(9.75), kDarkBlue);
    terms->setGeometry(TwipsToNearestPixels(90), TwipsToNearestPixels(480),
                       TwipsToNearestPixels(4785), TwipsToNearestPixels(525));
    terms->setAlignment(Qt::AlignCenter);

    auto* credit = MakeLabel<QLabel>(this, "Label1_1", kCreditText, DialogFont(9.75), kCreditRed);
    credit->setGeometry(TwipsToNearestPixels(90), TwipsToNearestPixels(1140),
                        TwipsToNearestPixels(4785), TwipsToNearestPixels(765));
    credit->setAlignment(Qt::AlignCenter);
    credit->setWordWrap(true);

    webLabel_ = MakeLabel<LinkLabel>(this, "Label2_1", kAntennaReferenceAddress,
                                     DialogFont(9.75, false, true), kDarkRed);
    webLabel_->setGeometry(TwipsToNearestPixels(90), TwipsToNearestPixels(1890),
                           TwipsToNearestPixels(4785), TwipsToNearestPixels(300));
    webLabel_->setAlignment(Qt::AlignCenter);
    webLabel_->setToolTip(kWebTip);
    webLabel_->setAccessibleName(kAntennaReferenceAddress);
    webLabel_->setAccessibleDescription(kWebTip);
    connect(webLabel_, &LinkLabel::activated, this, [] {
        Navigate(kAntennaReferenceAddress);
        ThePlatform().ProcessEvents();
    });

    auto* mailCaption = MakeLabel<QLabel>(this, "Label1_3", "You can email the author at",
                                          DialogFont(8.25), kDarkBlue);
    mailCaption->adjustSize();
    mailCaption->move(TwipsToNearestPixels(1500), TwipsToNearestPixels(2340));

    mailLabel_ = MakeLabel<LinkLabel>(this, "Label2_0", authorEmail, DialogFont(8.25, false, true),
                                      kDarkBlue);
    mailLabel_->adjustSize();
    mailLabel_->move(TwipsToNearestPixels(1815), TwipsToNearestPixels(2550));
    mailLabel_->setToolTip(kMailTip);
    mailLabel_->setAccessibleName(authorEmail);
    mailLabel_->setAccessibleDescription(kMailTip);
    mailCaption->setBuddy(mailLabel_);
    connect(mailLabel_, &LinkLabel::activated, this, [authorEmail] {
        Navigate(FeedbackMailLink(authorEmail));
        ThePlatform().ProcessEvents();
    });

    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("Command1");
    okButton_->setGeometry(TwipsToNearestPixels(3900), TwipsToNearestPixels(2430),
                           TwipsToNearestPixels(975), TwipsToNearestPixels(345));
    okButton_->setDefault(true);
    // Esc closes through QDialog::reject, so OK is the cancel button as well.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Enter closes the window whatever was clicked or focused before; the
    // links open by a click, or by Space once Tab has reached them.
    webLabel_->SetEnterActivates(false);
    mailLabel_->SetEnterActivates(false);
    setTabOrder(webLabel_, mailLabel_);
    setTabOrder(mailLabel_, okButton_);
    // The keyboard starts on OK, so that Enter closes the window at once.
    okButton_->setFocus(Qt::OtherFocusReason);
}

void AboutDialog::PlaceBeside(const QWidget& mainWindow) {
    move(mainWindow.pos() + QPoint(TwipsToNearestPixels(kOffsetFromMainTwips),
                                   TwipsToNearestPixels(kOffsetFromMainTwips)));
}

void Navigate(const QString& target) {
    // Whatever the desktop cannot open, it reports itself.
    (void)ThePlatform().ShellOpen(target);
}

void ShowAboutDialog(QWidget* mainWindow) {
    AboutDialog about(mainWindow, AuthorEmailAddress());
    if (mainWindow)
        about.PlaceBeside(*mainWindow);
    about.exec();
}

} // namespace quorvane::links
