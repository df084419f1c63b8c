// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DishBackground.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace quorvane::links {

namespace {

// The reflector seen from the front and a little below its axis: the rim is
// an ellipse; the ring at a fraction s of the radius lies s*s of the depth
// back, so its projection slides from the rim's centre towards the vertex.
struct DishView {
    QPointF centre{212, 118}; // centre of the rim
    double a = 184;           // rim half-axes on screen
    double b = 80;
    QPointF u{std::cos(-0.31), std::sin(-0.31)};  // along the rim's long axis
    QPointF v{-std::sin(-0.31), std::cos(-0.31)}; // across it, towards the viewer's feet
    double vertexShift = 36;                      // how far the vertex shows below the rim's centre

    QPointF Vertex() const { return centre + v * vertexShift; }
    QPointF Point(double s, double t) const {
        QPointF ringCentre = Vertex() + (centre - Vertex()) * (s * s);
        return ringCentre + u * (a * s * std::cos(t)) + v * (b * s * std::sin(t));
    }
    QPolygonF Ring(double s, QPointF offset = {}) const {
        QPolygonF ring;
        for (int k = 0; k <= 180; ++k)
            ring << Point(s, 2 * std::numbers::pi * k / 180) + offset;
        return ring;
    }
    QPointF Focus() const { return centre - v * (vertexShift * 2.2); }
};

void PaintLandscape(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 262);
    sky.setColorAt(0, QColor(118, 162, 214));
    sky.setColorAt(1, QColor(222, 232, 244));
    p.fillRect(QRectF(0, 0, kDishImageWidth, 262), sky);

    QPainterPath hills;
    hills.moveTo(0, 262);
    hills.cubicTo(60, 236, 120, 246, 170, 252);
    hills.cubicTo(250, 230, 330, 238, 380, 248);
    hills.cubicTo(410, 240, 440, 242, kDishImageWidth, 246);
    hills.lineTo(kDishImageWidth, 262);
    hills.closeSubpath();
    p.fillPath(hills, QColor(138, 160, 146));

    QLinearGradient ground(0, 258, 0, kDishImageHeight);
    ground.setColorAt(0, QColor(150, 176, 116));
    ground.setColorAt(1, QColor(112, 142, 86));
    p.fillRect(QRectF(0, 258, kDishImageWidth, kDishImageHeight - 258), ground);
}

void PaintMount(QPainter& p) {
    p.setPen(QPen(QColor(96, 98, 104), 1));
    // Control building.
    p.setBrush(QColor(196, 194, 186));
    p.drawRect(QRectF(176, 270, 138, 34));
    p.setBrush(QColor(150, 148, 142));
    p.drawRect(QRectF(172, 264, 146, 7));
    p.setBrush(QColor(120, 130, 150));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(188 + i * 25, 280, 12, 10));
    // Tapering pedestal, lit from the left.
    QPolygonF tower{QPointF(214, 264), QPointF(276, 264), QPointF(260, 168), QPointF(230, 168)};
    QLinearGradient shade(214, 0, 276, 0);
    shade.setColorAt(0, QColor(226, 226, 222));
    shade.setColorAt(1, QColor(150, 152, 156));
    p.setBrush(shade);
    p.drawPolygon(tower);
    // Yoke arms that carry the reflector.
    p.setPen(QPen(QColor(110, 112, 118), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(236, 176), QPointF(206, 150));
    p.drawLine(QPointF(254, 176), QPointF(288, 146));
}

void PaintReflector(QPainter& p, const DishView& d) {
    // The rim's thickness, showing below the front edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(104, 110, 122));
    p.drawPolygon(d.Ring(1.0, d.v * 7));

    // The inside of the bowl: bright where it faces the sky.
    QRadialGradient bowl(d.centre - d.u * 60 - d.v * 30, d.a * 1.3);
    bowl.setColorAt(0, QColor(250, 250, 252));
    bowl.setColorAt(0.6, QColor(214, 218, 226));
    bowl.setColorAt(1, QColor(160, 166, 180));
    p.setBrush(bowl);
    p.drawPolygon(d.Ring(1.0));

    // Panel seams: rings and ribs.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 156, 170), 0.8));
    for (double s : {0.22, 0.4, 0.56, 0.7, 0.82, 0.92})
        p.drawPolyline(d.Ring(s));
    constexpr int kRibs = 28;
    for (int k = 0; k < kRibs; ++k) {
        double t = 2 * std::numbers::pi * k / kRibs;
        QPolygonF rib;
        for (int i = 0; i <= 20; ++i)
            rib << d.Point(0.1 + 0.9 * i / 20.0, t);
        p.drawPolyline(rib);
    }
    p.setPen(QPen(QColor(120, 126, 138), 1));
    p.setBrush(QColor(196, 200, 208));
    p.drawPolygon(d.Ring(0.1));

    // Rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(84, 90, 102), 3));
    p.drawPolygon(d.Ring(1.0));
}

void PaintFeed(QPainter& p, const DishView& d) {
    QPointF focus = d.Focus();
    // Four struts from the rim to the feed.
    p.setPen(QPen(QColor(92, 94, 104), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (double t : {0.35, 0.35 + std::numbers::pi / 2, 0.35 + std::numbers::pi,
                     0.35 + 3 * std::numbers::pi / 2})
        p.drawLine(d.Point(1.0, t), focus);
    // The feed horn, pointing back into the bowl.
    QPointF axis = d.Vertex() - d.centre;
    axis /= std::hypot(axis.x(), axis.y());
    QPointF across(-axis.y(), axis.x());
    QPolygonF horn{focus - across * 5 - axis * 12, focus + across * 5 - axis * 12,
                   focus + across * 9 + axis * 8, focus - across * 9 + axis * 8};
    p.setPen(QPen(QColor(70, 72, 80), 1));
    p.setBrush(QColor(176, 178, 186));
    p.drawPolygon(horn);
    p.setBrush(QColor(132, 134, 144));
    p.drawEllipse(focus - axis * 13, 5, 3);
}

QImage PaintImage() {
    QImage image(kDishImageWidth, kDishImageHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DishView dish;
    PaintLandscape(p);
    PaintMount(p);
    PaintReflector(p, dish);
    PaintFeed(p, dish);
    // Fade it, so that text stays readable over it.
    p.fillRect(image.rect(), QColor(255, 255, 255, 165));
    return image;
}

} // namespace

const QImage& FadedDishImage() {
    static const QImage image = PaintImage();
    return image;
}

} // namespace quorvane::links
