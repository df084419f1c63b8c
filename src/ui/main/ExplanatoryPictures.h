// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two fixed pictures of the main window: the diagram that defines the
// terms (Picture1 before the first calculation) and the rays meeting at the
// focus (Picture2).
#include <QFont>
#include <QWidget>

class QPainter;

namespace quorvane {

// A parabola of blue segments with dots at its rims and vertex, the focal
// point on a red line up from the vertex, and the Diameter and Depth
// dimensions, on a white ground.
void PaintTermsDiagram(QPainter& p, const QRectF& area, const QFont& font);

// A dark blue parabola on a scale of -36..36 across and 0..40 up, with four
// red rays coming down, reflecting off the curve and meeting at the focus.
void PaintRaysPicture(QPainter& p, const QRectF& area);

class RaysPicture : public QWidget {
    Q_OBJECT
public:
    explicit RaysPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvane
