// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/ParabolaCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "ExplanatoryPictures.h"
#include "core/NumberText.h"
#include "core/PointerReadout.h"

namespace quorvane {

namespace {

const QColor kFocalRed(255, 0, 0);
const QColor kReadoutBlue(0, 68, 255); // colour number 16729088
constexpr qreal kDrawingFontSize = 10;

} // namespace

ParabolaCanvas::ParabolaCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pixel scale until the first calculation sets its own window.
    SetCoordinates(0, 0, 1, 1);
}

QImage ParabolaCanvas::NewImage(const QColor& fill) const {
    qreal dpr = devicePixelRatioF();
    QImage image(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(fill);
    return image;
}

void ParabolaCanvas::RenderDiagram() {
    layer_ = NewImage(Qt::white);
    QPainter p(&layer_);
    PaintTermsDiagram(p, QRectF(QPointF(0, 0), QSizeF(size())), font());
}

void ParabolaCanvas::resizeEvent(QResizeEvent*) {
    if (diagram_) {
        RenderDiagram();
    } else {
        QImage old = layer_;
        layer_ = NewImage(background_);
        QPainter(&layer_).drawImage(0, 0, old);
    }
    overlay_ = NewImage(Qt::transparent);
    overlayEmpty_ = true;
}

void ParabolaCanvas::Prepare(const QColor& background) {
    diagram_ = false;
    persistent_ = true;
    background_ = background;
    layer_ = NewImage(background);
    ClearOverlay();
}

void ParabolaCanvas::Finish() {
    persistent_ = false;
    update();
}

void ParabolaCanvas::SetCoordinates(double left, double top, double width, double height) {
    coordinates_ = {left, top, width, height};
}

void ParabolaCanvas::SetPlotExtent(float extent) {
    double e = extent;
    SetCoordinates(-0.6 * e, 1.1 * e, 1.2 * e, -1.2 * e);
}

QPointF ParabolaCanvas::ToPixel(double x, double y) const {
    return coordinates_.ToPixel(x, y, size());
}

QPointF ParabolaCanvas::ToUser(const QPointF& pixel) const {
    return coordinates_.ToUser(pixel, size());
}

QImage& ParabolaCanvas::Target() {
    if (persistent_)
        return layer_;
    overlayEmpty_ = false;
    return overlay_;
}

namespace {
QPen PixelPen(const QColor& color, int width) {
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}
} // namespace

void ParabolaCanvas::DrawPoint(double x, double y, int penWidth, const QColor& color) {
    QPainter p(&Target());
    p.setRenderHint(QPainter::Antialiasing, penWidth > 1);
    p.setPen(PixelPen(color, penWidth));
    p.drawPoint(ToPixel(x, y));
    update();
}

void ParabolaCanvas::DrawLine(double x1, double y1, double x2, double y2, int penWidth,
                              const QColor& color) {
    QPainter p(&Target());
    p.setPen(PixelPen(color, penWidth));
    p.drawLine(ToPixel(x1, y1), ToPixel(x2, y2));
    update();
}

void ParabolaCanvas::DrawPolyline(const QPolygonF& userPoints, int penWidth, const QColor& color) {
    QPolygonF pixels;
    pixels.reserve(userPoints.size());
    for (const QPointF& u : userPoints)
        pixels.append(ToPixel(u.x(), u.y()));
    QPainter p(&Target());
    p.setPen(PixelPen(color, penWidth));
    p.drawPolyline(pixels);
    update();
}

void ParabolaCanvas::DrawCircle(double cx, double cy, double radiusX, const QColor& color) {
    double r = std::abs(coordinates_.PixelsAcross(radiusX, size()));
    QPainter p(&Target());
    p.setPen(PixelPen(color, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ToPixel(cx, cy), r, r);
    update();
}

void ParabolaCanvas::DrawText(double x, double y, const QString& text, const QColor& color,
                              qreal pointSize) {
    QFont f = font();
    f.setPointSizeF(pointSize);
    QPainter p(&Target());
    p.setFont(f);
    p.setPen(color);
    QPointF at = ToPixel(x, y);
    p.drawText(QRectF(at, QSizeF(width() * 4.0, height() * 4.0)), Qt::AlignLeft | Qt::AlignTop,
               text);
    update();
}

void ParabolaCanvas::DrawResults(const ParabolaResults& results, CalculateStage reached,
                                 const QColor& foreground, char separator) {
    const ParabolaModel& m = results.model;
    if (reached < CalculateStage::PlotExtent)
        return;
    SetPlotExtent(m.plotExtent);
    if (reached < CalculateStage::Volume)
        return;
    DrawText(0 - ScaleW() / 20, m.focalLength - ScaleH() / 12,
             QString::fromStdString(FormatFixed00(m.focalLength, separator)), kFocalRed,
             kDrawingFontSize);
    if (reached < CalculateStage::Table)
        return;
    DrawPoint(0, m.focalLength, 8, kFocalRed);
    DrawLine(0, 0, 0, m.focalLength, 1, kFocalRed);
    for (const Point& a : m.anchorPoints)
        DrawPoint(a.x, a.y, 6, foreground);
    QPolygonF segments;
    segments.reserve(static_cast<qsizetype>(results.table.size()) + 1);
    segments.append(QPointF(m.anchorPoints[0].x, m.anchorPoints[0].y));
    for (const Point& p : results.table)
        segments.append(QPointF(p.x, p.y));
    DrawPolyline(segments, 1, foreground);
}

void ParabolaCanvas::DrawReadout(const ParabolaResults& results, double pointerX,
                                 const QColor& foreground, char separator) {
    const ReadoutPoint p = NearestRow(results.table, pointerX);
    const QString text = QString::fromStdString(ReadoutText(p, separator));
    if (text == lastReadout_)
        return;
    ClearOverlay();
    DrawCircle(p.x, p.y, results.model.diameter / 50, kReadoutBlue);
    DrawLine(Left(), p.y, Left() + ScaleW(), p.y, 1, kReadoutBlue);
    DrawLine(p.x, Top(), p.x, Top() + ScaleH(), 1, kReadoutBlue);
    DrawText(Left() + 0.3 * ScaleW(), Top() + 0.95 * ScaleH(), text, foreground, kDrawingFontSize);
    lastReadout_ = text;
}

void ParabolaCanvas::ClearOverlay() {
    if (!overlayEmpty_) {
        overlay_.fill(Qt::transparent);
        overlayEmpty_ = true;
        update();
    }
}

QImage ParabolaCanvas::PersistentImage() const {
    if (qFuzzyCompare(layer_.devicePixelRatio(), 1.0))
        return layer_;
    QImage scaled = layer_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1.0);
    return scaled;
}

void ParabolaCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, layer_);
    if (!overlayEmpty_)
        p.drawImage(0, 0, overlay_);
}

void ParabolaCanvas::mouseMoveEvent(QMouseEvent* event) {
    QPointF u = ToUser(event->position());
    emit PointerMoved(u.x(), u.y());
    event->accept(); // the window behind would take it as a move off the drawing
}

} // namespace quorvane
