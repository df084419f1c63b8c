// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/WebSitesPanel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <exception>

#include "DishBackground.h"
#include "LinksLook.h"
#include "core/RuntimeError.h"
#include "platform/Platform.h"
#include "ui/links/LinkLabel.h"
#include "ui/links/WebSites.h"

namespace quorvane::links {

namespace {

constexpr int kPanelWidthTwips = 11730;
constexpr int kPanelHeightTwips = 4905;
constexpr int kPanelLeftTwips = 30;
constexpr int kPanelTopTwips = 60;
constexpr double kLinkPointSize = 8.25;
constexpr double kSmallestLinkPointSize = 6.5;
constexpr int kColumnGapPx = 4;
constexpr int kButtonTopTwips = 4470;
constexpr int kButtonHeightTwips = 315;
constexpr int kBottomMarginPx = 4;

constexpr std::uint32_t kHeadingColor = 0x000080;   // dark red
constexpr std::uint32_t kLinkColor = 0xFF0000;      // blue
constexpr std::uint32_t kHighlightColor = 0x0000FF; // red

struct HeadingSpec {
    const char* caption;
    int leftTwips;
    int topTwips;
};
constexpr HeadingSpec kHeadings[] = {
    {"Websites about Parabolas", 270, 150},
    {"Websites about Solar Projects: Solar Collectors and Solar Cooking", 2970, 150},
};

void Colour(QWidget* w, QColor text, QColor back) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, back);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

WebSitesPanel::WebSitesPanel(QWidget* parent, QMenu* fileMenu)
    : QWidget(parent), fileMenu_(fileMenu) {
    setObjectName("Picture3");
    setAccessibleName("Parabola and Solar Project Websites");
    setFont(DialogFont(8.25));
    move(TwipsToNearestPixels(kPanelLeftTwips), TwipsToNearestPixels(kPanelTopTwips));
    hide();

    const QColor labelBack = CaptionTextColor(*this);
    for (int i = 0; i < int(std::size(kHeadings)); ++i) {
        auto* heading = new QLabel(kHeadings[i].caption, this);
        heading->setObjectName(QString("Label6_%1").arg(i));
        heading->setFont(DialogFont(8.25, /*bold=*/true));
        Colour(heading, ProgramColor(kHeadingColor), labelBack);
        heading->adjustSize();
        heading->installEventFilter(this);
        headings_.push_back(heading);
    }

    for (int i = 0; i < kWebSiteCount; ++i) {
        auto* label = new LinkLabel(this);
        label->setObjectName(QString("lblParabolaSites_%1").arg(i));
        label->setText("lblParabolaSites");
        label->setFont(DialogFont(kLinkPointSize, false, /*underline=*/true));
        Colour(label, ProgramColor(i == kHighlightedSite ? kHighlightColor : kLinkColor),
               labelBack);
        label->installEventFilter(this);
        connect(label, &LinkLabel::activated, this,
                [i] { OpenWebSite(QString::fromUtf8(WebSites()[i].address)); });
        sites_.push_back(label);
    }

    hideButton_ = new QPushButton("&Hide", this);
    hideButton_->setObjectName("btnDone");
    hideButton_->installEventFilter(this);
    // Enter on the focused button presses it, as in a dialog.
    hideButton_->setAutoDefault(true);
    connect(hideButton_, &QPushButton::clicked, this, &WebSitesPanel::HidePanel);

    // Keyboard order: the links column by column, top to bottom, then the button.
    std::vector<int> order(kWebSiteCount);
    for (int i = 0; i < kWebSiteCount; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const WebSite& x = WebSites()[a];
        const WebSite& y = WebSites()[b];
        return x.leftTwips != y.leftTwips ? x.leftTwips < y.leftTwips : x.topTwips < y.topTwips;
    });
    for (int i : order)
        tabChain_.push_back(sites_[i]);
    tabChain_.push_back(hideButton_);
    for (size_t k = 1; k < tabChain_.size(); ++k)
        setTabOrder(tabChain_[k - 1], tabChain_[k]);
    LayOut();
}

void WebSitesPanel::LoadWebSites() {
    try {
        for (int i = 0; i < kWebSiteCount; ++i) {
            const WebSite& site = WebSites()[i];
            const QString title = QString::fromUtf8(site.title);
            LinkLabel* label = sites_.at(i);
            label->setText(title);
            label->setAccessibleName(title.trimmed());
            label->setAccessibleDescription(QString::fromUtf8(site.address));
        }
        LayOut();
    } catch (const RuntimeError& e) {
        ReportError(e.Number(), QString::fromStdString(e.Description()));
    } catch (const std::exception& e) {
        ReportError(errors::kInvalidArgument, QString::fromUtf8(e.what()));
    }
}

void WebSitesPanel::LayOut() {
    QSize room(TwipsToNearestPixels(kPanelWidthTwips), TwipsToNearestPixels(kPanelHeightTwips));
    if (parentWidget())
        room = room.boundedTo(parentWidget()->size() - QSize(TwipsToNearestPixels(kPanelLeftTwips),
                                                             TwipsToNearestPixels(kPanelTopTwips)));
    setFixedSize(room);

    // Rows keep their distance from the headings' row, shortened by `squeeze`.
    const int headingsTop = TwipsToNearestPixels(kHeadings[0].topTwips);
    auto top = [headingsTop](int px, double squeeze) {
        return headingsTop + int(std::lround((px - headingsTop) * squeeze));
    };
    const QRect buttonPlace(TwipsToNearestPixels(270), TwipsToNearestPixels(kButtonTopTwips),
                            TwipsToNearestPixels(2235), TwipsToNearestPixels(kButtonHeightTwips));
    for (int i = 0; i < int(headings_.size()); ++i)
        headings_[i]->move(TwipsToNearestPixels(kHeadings[i].leftTwips),
                           TwipsToNearestPixels(kHeadings[i].topTwips));

    // The largest link font with which every control fits the room and no
    // two of them overlap.
    double pointSize = kLinkPointSize;
    double squeeze = 1.0;
    for (;; pointSize -= 0.25) {
        const QFontMetrics fm(DialogFont(pointSize, false, true));
        std::vector<QRect> places;
        for (int i = 0; i < kWebSiteCount; ++i) {
            const LinkLabel* label = sites_[i];
            const QMargins m = label->contentsMargins();
            places.emplace_back(TwipsToNearestPixels(WebSites()[i].leftTwips),
                                TwipsToNearestPixels(WebSites()[i].topTwips),
                                fm.horizontalAdvance(label->text()) + m.left() + m.right() + 1,
                                fm.height() + m.top() + m.bottom());
        }
        places.push_back(buttonPlace);
        // Rows move up while their heights stay: every control's bottom
        // (the last links' underlines) ends the margin above the room's.
        squeeze = 1.0;
        for (const QRect& r : places)
            if (r.y() > headingsTop)
                squeeze = std::min(
                    squeeze, double(room.height() - kBottomMarginPx - r.height() - headingsTop) /
                                 (r.y() - headingsTop));
        squeeze = std::max(squeeze, 0.0); // a room too low for every row
        for (QRect& r : places)
            r.moveTop(top(r.y(), squeeze));
        for (const QLabel* heading : headings_)
            places.push_back(QRect(heading->pos(), heading->size()));

        bool fits = true;
        for (size_t a = 0; a < places.size() && fits; ++a) {
            QRect r = places[a];
            fits = QRect(QPoint(0, 0), room).contains(r);
            // Columns keep a small gap between them.
            r.setRight(r.right() + kColumnGapPx);
            for (size_t b = a + 1; b < places.size() && fits; ++b)
                fits = !r.intersects(places[b]);
        }
        if (fits || pointSize - 0.25 < kSmallestLinkPointSize)
            break;
    }

    for (int i = 0; i < kWebSiteCount; ++i) {
        LinkLabel* label = sites_[i];
        label->setFont(DialogFont(pointSize, false, true));
        label->adjustSize();
        label->move(TwipsToNearestPixels(WebSites()[i].leftTwips),
                    top(TwipsToNearestPixels(WebSites()[i].topTwips), squeeze));
    }
    hideButton_->setGeometry(
        buttonPlace.translated(0, top(buttonPlace.y(), squeeze) - buttonPlace.y()));
}

void WebSitesPanel::ShowOverWindow() {
    QWidget* focus = window()->focusWidget();
    if (focus && !isAncestorOf(focus))
        focusBeforeShow_ = focus;
    raise();
    move(TwipsToNearestPixels(kPanelLeftTwips), TwipsToNearestPixels(kPanelTopTwips));
    LayOut();
    show();
    tabChain_.front()->setFocus(Qt::OtherFocusReason);
}

void WebSitesPanel::HidePanel() {
    QWidget* focus = window()->focusWidget();
    const bool hadFocus = focus && isAncestorOf(focus);
    hide();
    if (hadFocus && focusBeforeShow_ && focusBeforeShow_->isVisible() &&
        focusBeforeShow_->isEnabled())
        focusBeforeShow_->setFocus(Qt::OtherFocusReason);
}

void WebSitesPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), WindowBackgroundColor(*this));
    p.drawImage(0, 0, FadedDishImage());
}

void WebSitesPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        PopUpFileMenu(e->globalPosition().toPoint());
    // The panel covers the window: no press goes through to it.
    e->accept();
}

void WebSitesPanel::keyPressEvent(QKeyEvent* e) {
    // Enter must not reach the window's controls underneath the panel.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void WebSitesPanel::contextMenuEvent(QContextMenuEvent* e) {
    // A mouse press has already shown the menu; the menu key shows it here.
    if (e->reason() != QContextMenuEvent::Mouse)
        PopUpFileMenu(e->globalPos());
    e->accept();
}

bool WebSitesPanel::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) {
            PopUpFileMenu(me->globalPosition().toPoint());
            return true;
        }
    } else if (e->type() == QEvent::ContextMenu) {
        auto* ce = static_cast<QContextMenuEvent*>(e);
        if (ce->reason() != QContextMenuEvent::Mouse)
            PopUpFileMenu(w->mapToGlobal(w->rect().center()));
        return true;
    }
    return false;
}

bool WebSitesPanel::focusNextPrevChild(bool next) {
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    const int n = int(tabChain_.size());
    auto it = std::find(tabChain_.begin(), tabChain_.end(), window()->focusWidget());
    int k = it == tabChain_.end() ? (next ? -1 : n) : int(it - tabChain_.begin());
    for (int step = 0; step < n; ++step) {
        k = ((next ? k + 1 : k - 1) % n + n) % n;
        QWidget* candidate = tabChain_[k];
        if (candidate->isVisibleTo(this) && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void WebSitesPanel::PopUpFileMenu(const QPoint& globalPos) {
    if (fileMenu_)
        fileMenu_->popup(globalPos);
}

} // namespace quorvane::links
