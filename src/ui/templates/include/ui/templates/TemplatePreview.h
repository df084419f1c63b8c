// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The part drawn to scale in the Build Templates window: the same drawing
// the SVG, DXF and PDF files get (cut outlines black, guide lines dashed
// blue, labels), the pages it prints on as a faint grid, and a scale bar.
// Without a part it shows the refusal text instead.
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

    QSize sizeHint() const override { return {420, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<templates::TemplateDrawing> drawing_;
    templates::PageTiling tiling_;
    QString message_;
    double scale_ = 0;
    char separator_;
};

} // namespace quorvane
