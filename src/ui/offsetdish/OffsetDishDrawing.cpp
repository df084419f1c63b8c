// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/offsetdish/OffsetDishDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "offsetdish/OffsetDishTexts.h"
#include "performance/PerformanceInputs.h"

namespace quorvane {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The colours of the parts, each also named in the legend.
const QColor kDishColour(20, 20, 20);
const QColor kParentColour(140, 140, 140);
const QColor kRayColour(90, 140, 220);
const QColor kCentreAimColour(0, 120, 0);
const QColor kBisectorAimColour(200, 60, 0);
const QColor kFocusColour(0, 0, 200);

} // namespace

OffsetDishDrawing::OffsetDishDrawing(QWidget* parent) : QWidget(parent) {
    setObjectName("picOffsetDish");
    setAccessibleName("Offset dish to scale");
    setMinimumSize(320, 320);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void OffsetDishDrawing::SetDish(const std::optional<offsetdish::OffsetDishResult>& dish,
                                char separator) {
    dish_ = dish;
    separator_ = separator;
    setAccessibleDescription(dish ? QString("Focal length %1 %2, clearance %3 %2")
                                        .arg(QString::fromStdString(offsetdish::LengthText(
                                            dish->focalLength, dish->unit, separator)))
                                        .arg(LengthUnitSymbol(dish->unit))
                                        .arg(QString::fromStdString(offsetdish::LengthText(
                                            dish->clearance, dish->unit, separator)))
                                  : QString());
    update();
}

void OffsetDishDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!dish_)
        return;
    const offsetdish::OffsetDishResult& d = *dish_;
    const double f = d.focalLength, c = d.clearance, W = d.width;
    const double top = c + W;           // the top edge's distance from the axis
    const double reach = std::abs(top); // the parent paraboloid as far as the dish
    auto along = [f](double r) { return r * r / (4.0 * f); };

    // The axis runs to the right (the beam's way), distance from the axis
    // upwards; one scale for both, so the picture is true to shape.
    const double zMin = 0, zMax = std::max({along(reach), f, 0.0}) * 1.08 + 1e-12 * f;
    const double rMin = -reach, rMax = reach;
    const QFontMetrics fm = fontMetrics();
    const int legendHeight = 4 * fm.lineSpacing() + 8;
    // Room beside the picture for the labels of the edges and the focus.
    const double left = fm.horizontalAdvance("bottom edge") + 12;
    const double right =
        std::max(fm.horizontalAdvance("top edge"), fm.horizontalAdvance("focus")) + 12;
    const QRectF area = QRectF(rect()).adjusted(left, 12 + fm.height(), -right, -12 - legendHeight);
    const double scale =
        std::min(area.width() / (zMax - zMin + 1e-300), area.height() / (rMax - rMin + 1e-300));
    const QPointF origin(area.left() + (area.width() - (zMax - zMin) * scale) / 2 - zMin * scale,
                         area.top() + (area.height() - (rMax - rMin) * scale) / 2 + rMax * scale);
    auto at = [&](double z, double r) {
        return QPointF(origin.x() + z * scale, origin.y() - r * scale);
    };
    auto surface = [&](double r) { return at(along(r), r); };
    auto curve = [&](double from, double to) {
        QPainterPath path(surface(from));
        const int steps = 120;
        for (int i = 1; i <= steps; ++i)
            path.lineTo(surface(from + (to - from) * i / steps));
        return path;
    };

    // The axis and the parent paraboloid.
    painter.setPen(QPen(kParentColour, 1, Qt::DashDotLine));
    painter.drawLine(at(-0.02 * zMax, 0), at(zMax, 0));
    painter.setPen(QPen(kParentColour, 1.5, Qt::DashLine));
    painter.drawPath(curve(-reach, reach));
    painter.drawText(at(0, 0) + QPointF(4, fm.ascent() + 2), "vertex");

    // The dish and the straightedge across its rim.
    painter.setPen(QPen(kDishColour, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve(c, top));
    painter.setPen(QPen(kDishColour, 1, Qt::DotLine));
    painter.drawLine(surface(c), surface(top));
    painter.setPen(kDishColour);
    painter.drawText(surface(top) + QPointF(6, fm.ascent() / 2.0), "top edge");
    painter.drawText(surface(c) +
                         QPointF(-6 - fm.horizontalAdvance("bottom edge"), fm.ascent() / 2.0),
                     "bottom edge");

    // The rays from the focus to the edges, and the two aims.
    const QPointF focus = at(f, 0);
    painter.setPen(QPen(kRayColour, 1));
    painter.drawLine(focus, surface(c));
    painter.drawLine(focus, surface(top));
    auto aim = [&](double degrees, const QColor& colour) {
        // Angles are measured at the focus from the axis towards the vertex.
        const double a = degrees * kPi / 180.0;
        const double length = 0.55 * std::hypot(along(top) - f, top);
        const QPointF end = at(f - length * std::cos(a), length * std::sin(a));
        painter.setPen(QPen(colour, 2));
        painter.drawLine(focus, end);
        const QLineF back(end, focus);
        for (double turn : {25.0, -25.0}) {
            QLineF barb = back;
            barb.setLength(9);
            barb.setAngle(back.angle() + turn);
            painter.drawLine(barb);
        }
    };
    aim(d.aimCentreAngle, kCentreAimColour);
    aim(d.aimBisectorAngle, kBisectorAimColour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFocusColour);
    painter.drawEllipse(focus, 4, 4);
    painter.setPen(kFocusColour);
    painter.drawText(focus + QPointF(6, fm.ascent() + 2), "focus");

    // The legend.
    const QString unit = LengthUnitSymbol(d.unit);
    auto number = [&](double v, int decimals) {
        return QString::fromStdString(performance::FixedNumber(v, decimals, separator_));
    };
    auto length = [&](double v) {
        return QString::fromStdString(offsetdish::LengthText(v, d.unit, separator_)) + " " + unit;
    };
    const QStringList lines = {
        QString("f = %1, clearance %2").arg(length(f), length(c)),
        QString("Aim at the dish's centre: %1\u00b0").arg(number(d.aimCentreAngle, 2)),
        QString("Aim on the rim cone's bisector: %1\u00b0").arg(number(d.aimBisectorAngle, 2)),
        QString("Dashed: the parent paraboloid; dotted: the straightedge"),
    };
    const QColor colours[] = {kDishColour, kCentreAimColour, kBisectorAimColour, kParentColour};
    painter.setBrush(Qt::NoBrush);
    double y = rect().bottom() - legendHeight + 4 + fm.ascent();
    for (int i = 0; i < lines.size(); ++i) {
        painter.setPen(colours[i]);
        painter.drawText(QPointF(12, y), lines[i]);
        y += fm.lineSpacing();
    }
}

} // namespace quorvane
