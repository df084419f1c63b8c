// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plot of the Dish Performance window: the aperture, spillover and taper
// efficiency of a cos^n feed on this dish against the edge taper at the rim
// (or against n), with the feed in use marked and the best feed labelled.
// Drawn with QPainter on a white ground, with axes, ticks, a grid and a
// legend, so that it reads the same on screen, in print and in a picture.
#include <QWidget>
#include <optional>
#include <vector>

#include "performance/Illumination.h"

class QPainter;

namespace quorvane {

enum class PlotAxis { EdgeTaper, Exponent };

struct EfficiencyPlotData {
    double fOverD = 0; // the curve is empty when this dish has none
    std::vector<performance::Illumination> curve;
    performance::Illumination best;
    std::optional<performance::Illumination> current; // the feed in use
    PlotAxis axis = PlotAxis::EdgeTaper;
};

// The curve for this f/D (empty when f/D is not above 0.25), reaching past
// the feed in use and the best feed.
EfficiencyPlotData PlotDataFor(double fOverD, std::optional<performance::Illumination> current,
                               PlotAxis axis);

// The plot in `area`, with the given decimal separator in its numbers.
void PaintEfficiencyPlot(QPainter& painter, const QRectF& area, const EfficiencyPlotData& data,
                         char separator);

// What the plot shows, in words (its accessible description).
QString PlotSummary(const EfficiencyPlotData& data, char separator);

class EfficiencyPlot : public QWidget {
    Q_OBJECT

public:
    explicit EfficiencyPlot(QWidget* parent = nullptr);

    void SetData(EfficiencyPlotData data, char separator);
    const EfficiencyPlotData& Data() const { return data_; }

    QSize sizeHint() const override { return {520, 360}; }
    QSize minimumSizeHint() const override { return {420, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EfficiencyPlotData data_;
    char separator_ = '.';
};

} // namespace quorvane
