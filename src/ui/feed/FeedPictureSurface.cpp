// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/feed/FeedPictureSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace quorvane {

FeedPictureSurface::FeedPictureSurface(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void FeedPictureSurface::SetBackgroundPicture(const QImage& picture) {
    background_ = picture;
    update();
}

void FeedPictureSurface::SetCoordinates(double left, double top, double width, double height) {
    coordinates_ = {left, top, width, height};
}

void FeedPictureSurface::Clear() {
    EnsureLayer().fill(Qt::transparent);
    drawn_ = false;
    update();
}

QPointF FeedPictureSurface::ToPixel(double x, double y) const {
    return coordinates_.ToPixel(x, y, contentsRect().size());
}

void FeedPictureSurface::DrawLine(double x1, double y1, double x2, double y2, int penWidth,
                                  const QColor& color) {
    QPainter p(&EnsureLayer());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(ToPixel(x1, y1), ToPixel(x2, y2));
    drawn_ = true;
    update();
}

QFont FeedPictureSurface::FittingFont(double x, const QString& text, const QFont& font,
                                      double angleDegrees) const {
    constexpr int kSmallestPixelSize = 7;
    const double angle = qDegreesToRadians(angleDegrees);
    const double room = contentsRect().width() - 1 - ToPixel(x, 0).x();
    QFont f = font;
    for (;;) {
        const QFontMetricsF fm(f);
        // The right end of the text's box, turned about its top-left corner.
        const double reach = fm.horizontalAdvance(text) * std::cos(angle) +
                             fm.height() * std::max(0.0, std::sin(angle));
        const bool inPixels = f.pixelSize() > 0;
        const double size = inPixels ? f.pixelSize() : f.pointSizeF() * 96 / 72;
        if (reach <= room || size - 1 < kSmallestPixelSize)
            return f;
        if (inPixels)
            f.setPixelSize(f.pixelSize() - 1);
        else
            f.setPointSizeF(f.pointSizeF() - 0.75);
    }
}

void FeedPictureSurface::DrawText(double x, double y, const QString& text, const QColor& color,
                                  const QFont& font, double angleDegrees) {
    QPainter p(&EnsureLayer());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(FittingFont(x, text, font, angleDegrees));
    p.setPen(color);
    p.translate(ToPixel(x, y));
    p.rotate(-angleDegrees);
    p.drawText(QPointF(0, p.fontMetrics().ascent()), text);
    drawn_ = true;
    update();
}

QImage FeedPictureSurface::Content() const {
    const QImage& layer = EnsureLayer();
    QImage image(layer.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Window));
    QPainter p(&image);
    if (!background_.isNull())
        p.drawImage(0, 0, background_);
    p.drawImage(0, 0, layer);
    return image;
}

void FeedPictureSurface::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.setClipRect(contentsRect());
        p.translate(contentsRect().topLeft());
        if (!background_.isNull())
            p.drawImage(0, 0, background_);
        p.drawImage(0, 0, EnsureLayer());
    }
    QFrame::paintEvent(event); // the border on top
}

const QImage& FeedPictureSurface::Layer() const {
    return EnsureLayer();
}

QImage& FeedPictureSurface::EnsureLayer() const {
    const QSize size = contentsRect().size();
    if (layer_.size() != size) {
        QImage resized(size, QImage::Format_ARGB32_Premultiplied);
        resized.fill(Qt::transparent);
        if (!layer_.isNull()) {
            QPainter p(&resized);
            p.drawImage(0, 0, layer_);
        }
        layer_ = resized;
    }
    return layer_;
}

} // namespace quorvane
