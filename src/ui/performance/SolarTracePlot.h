// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sun's trace drawn: the flux map at the receiver's plane (false colour,
// scales in mm, the receiver's outline, a colour bar in suns) and the curve
// of intercept against receiver diameter, each in the program's plot frame.
#include <QWidget>
#include <memory>

#include "solartrace/SolarTrace.h"

class QPainter;

namespace quorvane {

void PaintFluxMap(QPainter& painter, const QRectF& area, const solartrace::TraceResult& result,
                  char separator);
void PaintInterceptCurve(QPainter& painter, const QRectF& area,
                         const solartrace::TraceResult& result, char separator);

// Both, side by side; empty (a white ground) without a result.
class SolarTracePlots : public QWidget {
    Q_OBJECT

public:
    explicit SolarTracePlots(QWidget* parent = nullptr);

    void SetResult(std::shared_ptr<const solartrace::TraceResult> result, char separator);
    const solartrace::TraceResult* Result() const { return result_.get(); }

    QSize sizeHint() const override { return {760, 340}; }
    QSize minimumSizeHint() const override { return {560, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const solartrace::TraceResult> result_;
    char separator_ = '.';
};

} // namespace quorvane
