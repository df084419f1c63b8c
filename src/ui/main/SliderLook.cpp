// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SliderLook.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace quorvane {

namespace {

// The desktop's style with narrower arrow buttons and a small thumb, drawn
// in the highlight colour so that it stands out from the trough. The
// thumb's length follows the page step's share of the range, which for
// these ranges is always less than the smallest thumb.
class InputSliderStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_ScrollBarExtent:
            return kSliderArrowWidth;
        case PM_ScrollBarSliderMin:
            return kSliderThumbWidth;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // A style that hides its scroll bars until used would hide the
        // slider's place too.
        if (hint == SH_ScrollBar_Transient)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar)
            return;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (thumb.isEmpty())
            return;
        const QPalette& pal = option->palette;
        const bool enabled = option->state & State_Enabled;
        painter->save();
        painter->setPen(pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Dark));
        painter->setBrush(enabled ? pal.color(QPalette::Active, QPalette::Highlight)
                                  : pal.color(QPalette::Disabled, QPalette::Mid));
        painter->drawRect(thumb.adjusted(0, 1, -1, -2));
        painter->restore();
    }
};

} // namespace

void GiveInputSliderLook(QScrollBar& slider) {
    // A scroll bar reverses its keys (Page Up scrolls a page back); a
    // slider's keys follow its arrows.
    slider.setInvertedControls(false);
    // Each slider owns its style; the widget forgets a style that is
    // deleted before it.
    auto* style = new InputSliderStyle(QApplication::style()->name());
    style->setParent(&slider);
    slider.setStyle(style);
}

} // namespace quorvane
