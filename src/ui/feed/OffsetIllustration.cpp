// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/feed/OffsetIllustration.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/NumberText.h"

namespace quorvane {

namespace {

// The inner (concave) face of the reflector: x at picture row y, from the
// top edge (row 16) to the bottom edge (row 244).
double ReflectorX(double y) {
    const double t = y - 130;
    return 40 + 0.001154 * t * t + 0.0263 * t;
}

constexpr QPointF kFeed(126, 191);
constexpr double kReflectorTop = 16, kReflectorBottom = 244, kReflectorThickness = 5;
constexpr double kGround = 258;

} // namespace

QImage OffsetIllustration() {
    QImage image(kOffsetPictureWidth, kOffsetPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Ground.
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(6, kGround + 0.5), QPointF(227, kGround + 0.5));

    // The mounting post behind the reflector, with its base plate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(31, 186, 6, kGround - 186));
    p.drawRect(QRectF(25, kGround - 3, 18, 3));
    // The bracket that holds the reflector.
    p.drawRect(QRectF(31, 182, ReflectorX(184) - 31, 5));

    // The reflector: a tall, narrow, slightly curved shell.
    QPainterPath shell;
    shell.moveTo(ReflectorX(kReflectorTop), kReflectorTop);
    for (double y = kReflectorTop; y <= kReflectorBottom; y += 2)
        shell.lineTo(ReflectorX(y), y);
    for (double y = kReflectorBottom; y >= kReflectorTop; y -= 2)
        shell.lineTo(ReflectorX(y) - kReflectorThickness, y);
    shell.closeSubpath();
    QLinearGradient metal(QPointF(30, 0), QPointF(60, 0));
    metal.setColorAt(0, QColor(120, 128, 138));
    metal.setColorAt(1, QColor(205, 212, 220));
    p.setBrush(metal);
    p.setPen(QPen(QColor(60, 64, 70), 1));
    p.drawPath(shell);

    // Parallel rays from the upper right, and their reflections to the feed.
    const QColor ray(220, 40, 40);
    const double hitRows[] = {36, 78, 120, 162, 204};
    const double slope = 0.22; // rows down per column to the left
    for (double row : hitRows) {
        const QPointF hit(ReflectorX(row), row);
        const QPointF start(228, row - slope * (228 - hit.x()));
        p.setPen(QPen(ray, 1));
        p.drawLine(start, hit);
        // A small arrowhead halfway along the incoming ray.
        const QPointF mid = (start + hit) / 2;
        const double len = std::hypot(start.x() - hit.x(), start.y() - hit.y());
        const QPointF dir((hit.x() - start.x()) / len, (hit.y() - start.y()) / len);
        const QPointF normal(-dir.y(), dir.x());
        QPolygonF head;
        head << mid + dir * 4 << mid - dir * 2 + normal * 3 << mid - dir * 2 - normal * 3;
        p.setBrush(ray);
        p.setPen(Qt::NoPen);
        p.drawPolygon(head);
        p.setPen(QPen(ray, 1, Qt::DashLine));
        p.drawLine(hit, kFeed);
    }

    // The arm from the foot of the post to the feed.
    p.setPen(QPen(QColor(30, 150, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(37, kGround - 4), kFeed);

    // The feed.
    p.setPen(QPen(QColor(0, 0, 120), 1));
    p.setBrush(QColor(40, 80, 255));
    p.drawEllipse(kFeed, 4.5, 4.5);
    return image;
}

namespace {

// A bold Arial font of the given height in twips, at the surface's
// resolution: the pixel height rounded to the nearest whole number, a half
// to the even one.
QFont AnnotationFont(const QPaintDevice& device, double twips) {
    const double twipsPerPixel = 1440.0 / (device.logicalDpiY() > 0 ? device.logicalDpiY() : 96);
    QFont f("Arial");
    f.setBold(true);
    f.setPixelSize(static_cast<int>(RoundHalfEven(twips / twipsPerPixel)));
    return f;
}

} // namespace

void DrawOffsetAnnotations(FeedPictureSurface& s, const feed::OffsetAnnotationTexts& texts) {
    s.Clear();
    constexpr int kPen = 3;
    const QColor blue(0, 0, 255), green(0, 100, 0);
    // From the top edge to the focal point, with its end marks.
    s.DrawLine(227, 924, 263, 941, kPen, blue);
    s.DrawLine(522, 372, 562, 389, kPen, blue);
    s.DrawLine(263, 941, 562, 389, kPen, blue);
    const QFont rising = AnnotationFont(s, 207);
    s.DrawText(450, 635, QString::fromStdString(texts.topDistance), blue, rising, 30.0);
    // From the bottom edge to the focal point, with its end marks.
    s.DrawLine(223, 205, 233, 187, kPen, blue);
    s.DrawLine(259, 142, 267, 128, kPen, blue);
    s.DrawLine(506, 337, 512, 331, kPen, blue);
    s.DrawLine(540, 282, 547, 270, kPen, blue);
    s.DrawLine(267, 128, 547, 270, kPen, blue);
    s.DrawText(560, 313, QString::fromStdString(texts.bottomDistance), blue, rising, 30.0);
    // The angle of the large axis.
    s.DrawLine(397, 110, 897, 110, kPen, green);
    s.DrawLine(397, 110, 877, 340, kPen, green);
    const QFont upright = AnnotationFont(s, 198);
    s.DrawText(549, 173, QString::fromStdString(texts.lean), green, upright, 0.0);
}

} // namespace quorvane
