// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExplanatoryPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace quorvane {

namespace {

const QColor kBlue(0, 0, 192);
const QColor kDarkBlue(0, 0, 128);
const QColor kRed(255, 0, 0);

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    QPointF d = to - from;
    double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    QPointF u = d / len;
    QPointF n(-u.y(), u.x());
    const double head = 6;
    QPolygonF tip;
    tip << to << to - u * head + n * head * 0.45 << to - u * head - n * head * 0.45;
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(tip);
    p.restore();
}

void DoubleArrow(QPainter& p, QPointF a, QPointF b) {
    QPointF mid = (a + b) / 2;
    Arrow(p, mid, a);
    Arrow(p, mid, b);
}

} // namespace

void PaintTermsDiagram(QPainter& p, const QRectF& area, const QFont& font) {
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The dish: y = depth * (x / half)^2, in pixels from the vertex.
    const double half = area.width() * 0.36;
    const double depth = area.height() * 0.18;
    const QPointF vertex(area.center().x() - area.width() * 0.04,
                         area.bottom() - area.height() * 0.16);
    auto at = [&](double x) {
        double t = x / half;
        return QPointF(vertex.x() + x, vertex.y() - depth * t * t);
    };
    const double focal = half * half * 4 / (16 * depth); // (2*half)^2 / (16*depth)

    QFont label = font;
    label.setPointSizeF(9);
    label.setBold(true);
    p.setFont(label);

    // Segments and their end points.
    p.setPen(QPen(kBlue, 2));
    const int segments = 8;
    QPolygonF curve;
    for (int i = 0; i <= segments; ++i)
        curve << at(-half + 2 * half * i / segments);
    p.drawPolyline(curve);
    p.setBrush(kBlue);
    for (QPointF dot : {at(-half), at(0), at(half)})
        p.drawEllipse(dot, 3.5, 3.5);

    // Focal point on its line up from the vertex.
    QPointF focus(vertex.x(), vertex.y() - focal);
    p.setPen(QPen(kRed, 1.5));
    p.drawLine(vertex, focus);
    p.setBrush(kRed);
    p.drawEllipse(focus, 4.5, 4.5);
    p.drawText(QRectF(focus.x() + 8, focus.y() - 9, area.width() / 2, 18),
               Qt::AlignLeft | Qt::AlignVCenter, "Focal Point");

    // Diameter over the rims.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    const double dimY = at(half).y() - area.height() * 0.2;
    p.drawLine(at(-half), QPointF(at(-half).x(), dimY - 6));
    p.drawLine(at(half), QPointF(at(half).x(), dimY - 6));
    DoubleArrow(p, QPointF(at(-half).x(), dimY), QPointF(at(half).x(), dimY));
    p.drawText(QRectF(at(-half).x(), dimY - 22, 2 * half, 18), Qt::AlignCenter, "Diameter");

    // Depth at the right, from the rim height down to the vertex height.
    const double dimX = at(half).x() + area.width() * 0.07;
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(at(half), QPointF(dimX + 6, at(half).y()));
    p.drawLine(vertex, QPointF(dimX + 6, vertex.y()));
    p.setPen(QPen(Qt::black, 1));
    DoubleArrow(p, QPointF(dimX, at(half).y()), QPointF(dimX, vertex.y()));
    p.save();
    p.translate(dimX + 14, (at(half).y() + vertex.y()) / 2);
    p.rotate(90);
    p.drawText(QRectF(-40, -9, 80, 18), Qt::AlignCenter, "Depth");
    p.restore();
    p.restore();
}

void PaintRaysPicture(QPainter& p, const QRectF& area) {
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The scale: x from -36 to 36, y from 0 at the bottom to 40 at the top.
    auto map = [&](double x, double y) {
        return QPointF(area.left() + (x + 36.0) / 72.0 * area.width(),
                       area.bottom() - (y / 40.0) * area.height());
    };
    const double f = 12.0; // focal length: y = x^2 / (4 f) + 4
    const double base = 4.0;
    auto curveY = [&](double x) { return x * x / (4 * f) + base; };

    // Axes.
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawLine(map(-36, base), map(36, base));
    p.drawLine(map(0, 0), map(0, 40));

    // The dish.
    p.setPen(QPen(kDarkBlue, 3));
    QPolygonF curve;
    for (int i = 0; i <= 60; ++i) {
        double x = -30.0 + i;
        curve << map(x, curveY(x));
    }
    p.drawPolyline(curve);

    // Four rays down onto the curve and up to the focus.
    const QPointF focus = map(0, base + f);
    p.setPen(QPen(kRed, 1.5));
    p.setBrush(kRed);
    for (double x : {-19.0, -9.0, 9.0, 19.0}) {
        QPointF top = map(x, 40);
        QPointF hit = map(x, curveY(x));
        p.drawLine(top, hit);
        Arrow(p, top, (top + hit) / 2);
        p.drawLine(hit, focus);
        Arrow(p, hit, (hit + focus) / 2);
    }
    p.drawEllipse(focus, 3.5, 3.5);
    p.restore();
}

RaysPicture::RaysPicture(QWidget* parent) : QWidget(parent) {}

void RaysPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintRaysPicture(p, QRectF(rect()));
}

} // namespace quorvane
