// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plot of the dish's beam: relative power in dB against the angle off
// boresight, on a linear angle scale or as a polar diagram, with the
// half-power and first-sidelobe levels marked. Drawn in the program's plot
// frame, so that it reads the same on screen and in a saved picture.
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace quorvane {

struct PatternPlotData {
    std::vector<double> angles;     // degrees, from 0 up
    std::vector<double> relativeDb; // at each angle
    double beamwidth3db = 0;        // full width, degrees
    double firstSidelobeDb = 0;     // NaN where none
    double firstNull = 0;           // degrees; NaN where none
    bool polar = false;
    QString title;
};

// The lowest level the plot shows (dB).
inline constexpr double kPatternFloorDb = -50;

void PaintPatternPlot(QPainter& painter, const QRectF& area, const PatternPlotData& data,
                      char separator);

// What the plot shows, in words (its accessible description).
QString PatternSummary(const PatternPlotData& data, char separator);

class PatternPlot : public QWidget {
    Q_OBJECT

public:
    explicit PatternPlot(QWidget* parent = nullptr);

    void SetData(PatternPlotData data, char separator);
    const PatternPlotData& Data() const { return data_; }

    QSize sizeHint() const override { return {520, 360}; }
    QSize minimumSizeHint() const override { return {360, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PatternPlotData data_;
    char separator_ = '.';
};

} // namespace quorvane
