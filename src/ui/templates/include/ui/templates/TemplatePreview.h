// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The part drawn to scale in the Build Templates window: the same drawing
// the SVG, DXF and PDF files get (cut outlines black, guide lines dashed
// blue), the pages it prints on as a faint grid, and a scale bar; the
// drawing's labels stand in a band above it, in the window's font, clear of
// the part's lines. Without a part it shows the refusal text instead.
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

#include "templates/PageTiling.h"
#include "templates/TemplateDrawing.h"

namespace quorvane {

class TemplatePreview : public QWidget {
    Q_OBJECT

public:
    // `separator`: the user's decimal separator, for the scale bar's length.
    explicit TemplatePreview(char separator, QWidget* parent = nullptr);

    void ShowPart(const templates::TemplateDrawing& drawing, const templates::PageTiling& tiling);
    void ShowMessage(const QString& message);

    // Pixels per unit of the drawing in the last painting (0 before).
    double Scale() const { return scale_; }
    // In the last painting, in pixels: the part with its pages' grid, and
    // the labels' text (empty when there was none).
    QRectF PartArea() const { return partArea_; }
    QRectF LabelArea() const { return labelArea_; }

    QSize sizeHint() const override { return {420, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<templates::TemplateDrawing> drawing_;
    templates::PageTiling tiling_;
    QString message_;
    double scale_ = 0;
    QRectF partArea_;
    QRectF labelArea_;
    char separator_;
};

} // namespace quorvane
