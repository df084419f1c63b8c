#include "ui/feed/FeedPictureSurface.h"

#include <QPainter>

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

void FeedPictureSurface::SetScale(double left, double top, double width, double height) {
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

void FeedPictureSurface::Clear() {
    EnsureLayer().fill(Qt::transparent);
    drawn_ = false;
    update();
}

QPointF FeedPictureSurface::ToPixels(double x, double y) const {
    const QRect r = contentsRect();
    if (scaleWidth_ == 0 || scaleHeight_ == 0)
        return {x, y};
    return {(x - scaleLeft_) / scaleWidth_ * r.width(),
            (y - scaleTop_) / scaleHeight_ * r.height()};
}

void FeedPictureSurface::Line(double x1, double y1, double x2, double y2) {
    QPainter p(&EnsureLayer());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(foreColor_, drawWidth_, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
    drawn_ = true;
    update();
}

void FeedPictureSurface::Print(double x, double y, const QString& text, const QFont& font,
                               double angleDegrees) {
    QPainter p(&EnsureLayer());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(foreColor_);
    p.translate(ToPixels(x, y));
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
