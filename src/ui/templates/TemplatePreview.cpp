// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/templates/TemplatePreview.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "ui/common/FormControls.h"

namespace quorvane {

using namespace templates;

namespace {

constexpr int kBorder = 14; // pixels around the part

QPolygonF Polygon(const Path& path, const QTransform& t) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(path.size()));
    for (const Vec2& p : path)
        out << t.map(QPointF(p.x, p.y));
    return out;
}

// A round length near a quarter of `available` (in the drawing's unit):
// 1, 2 or 5 times a power of ten.
double ScaleBarLength(double available) {
    const double target = available / 4;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= target)
            return step * power;
    return power;
}

} // namespace

TemplatePreview::TemplatePreview(char separator, QWidget* parent)
    : QWidget(parent), separator_(separator) {
    setObjectName("picPreview");
    setAccessibleName("Preview");
    setMinimumSize(240, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TemplatePreview::ShowPart(const TemplateDrawing& drawing, const PageTiling& tiling) {
    drawing_ = drawing;
    tiling_ = tiling;
    message_.clear();
    setAccessibleDescription(QString::fromStdString(drawing.title) + ", drawn to scale");
    update();
}

void TemplatePreview::ShowMessage(const QString& message) {
    drawing_.reset();
    message_ = message;
    setAccessibleDescription(message);
    update();
}

void TemplatePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!drawing_) {
        scale_ = 0;
        partArea_ = labelArea_ = {};
        painter.setPen(Qt::darkRed);
        painter.drawText(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder),
                         Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    const TemplateDrawing& d = *drawing_;
    const double mm = d.MillimetresPerUnit();
    // The pages' grid, in the drawing's unit, is part of what must fit.
    Rect box = d.Bounds();
    if (tiling_.TileCount() > 0) {
        const Rect grid = tiling_.Covered();
        const double left = std::min(box.x, grid.x / mm), bottom = std::min(box.y, grid.y / mm);
        const double right = std::max(box.Right(), grid.Right() / mm),
                     top = std::max(box.Top(), grid.Top() / mm);
        box = {left, bottom, right - left, top - bottom};
    }
    // The labels in a band of their own above the part, where no line of
    // the part runs through them.
    const QFontMetrics metrics(font());
    const double labelRoom =
        d.labels.empty() ? 0 : metrics.lineSpacing() * static_cast<double>(d.labels.size()) + 6;
    const double barRoom = 24; // pixels below the part for the scale bar
    const double w = width() - 2.0 * kBorder, h = height() - 2.0 * kBorder - labelRoom - barRoom;
    labelArea_ = {};
    partArea_ = {};
    if (box.width <= 0 || box.height <= 0 || w <= 0 || h <= 0)
        return;
    scale_ = std::min(w / box.width, h / box.height);
    const double top = kBorder + labelRoom;
    const double offsetX = kBorder + (w - box.width * scale_) / 2 - box.x * scale_;
    const double offsetY = top + (h + box.height * scale_) / 2 + box.y * scale_;
    const QTransform t(scale_, 0, 0, -scale_, offsetX, offsetY); // y up
    partArea_ = t.mapRect(QRectF(box.x, box.y, box.width, box.height));
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
    // Each page's edges: two lines a column and a row, however many pages.
    const Rect grid = tiling_.Covered();
    const bool gridVisible = tiling_.across + tiling_.down <= 2000; // else finer than a pixel
    for (int column = 1; gridVisible && column <= tiling_.across; ++column) {
        const Rect a = tiling_.TileAt(1, column).area;
        for (double x : {a.x, a.Right()})
            painter.drawLine(t.map(QPointF(x / mm, grid.y / mm)),
                             t.map(QPointF(x / mm, grid.Top() / mm)));
    }
    for (int row = 1; gridVisible && row <= tiling_.down; ++row) {
        const Rect a = tiling_.TileAt(row, 1).area;
        for (double y : {a.y, a.Top()})
            painter.drawLine(t.map(QPointF(grid.x / mm, y / mm)),
                             t.map(QPointF(grid.Right() / mm, y / mm)));
    }

    painter.setPen(QPen(QColor(31, 94, 191), 1, Qt::DashLine));
    for (const Path& g : d.guides)
        painter.drawPolyline(Polygon(g, t));
    painter.setPen(QPen(Qt::black, 1.5));
    for (const Path& o : d.outlines)
        painter.drawPolygon(Polygon(o, t));

    painter.setPen(Qt::black);
    painter.setFont(font());
    for (size_t i = 0; i < d.labels.size(); ++i) {
        const QString text = metrics.elidedText(QString::fromStdString(d.labels[i].text),
                                                Qt::ElideRight, static_cast<int>(w));
        const double advance = metrics.horizontalAdvance(text);
        const double baseline =
            kBorder + metrics.ascent() + metrics.lineSpacing() * static_cast<double>(i);
        painter.drawText(QPointF(kBorder + (w - advance) / 2, baseline), text);
        labelArea_ |= QRectF(kBorder + (w - advance) / 2, baseline - metrics.ascent(), advance,
                             metrics.height());
    }

    // The scale bar, under the part at the left.
    const double bar = ScaleBarLength(box.width);
    const double y = height() - kBorder - 8.0, x = kBorder;
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(x, y), QPointF(x + bar * scale_, y));
    for (double end : {x, x + bar * scale_})
        painter.drawLine(QPointF(end, y - 4), QPointF(end, y + 4));
    QFont font = this->font();
    painter.setFont(font);
    painter.drawText(QPointF(x + bar * scale_ + 8, y + 4),
                     ShortNumberText(bar, 6, separator_) + " " + UnitSymbol(d.unit));
}

} // namespace quorvane
