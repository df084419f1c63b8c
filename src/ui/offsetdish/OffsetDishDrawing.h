// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The offset dish to scale, seen from the side in its plane of symmetry,
// with the beam level and running to the right: the parent paraboloid
// (dashed) with its axis and vertex, the dish itself (thick), the
// straightedge across its rim, the focus, the rays to the two edges and the
// feed's aim in both conventions (at the dish's centre and on the rim cone's
// bisector). Empty while there is no dish.
#include <QWidget>
#include <optional>

#include "offsetdish/OffsetDish.h"

namespace quorvane {

class OffsetDishDrawing : public QWidget {
public:
    explicit OffsetDishDrawing(QWidget* parent = nullptr);

    void SetDish(const std::optional<offsetdish::OffsetDishResult>& dish, char separator);
    const std::optional<offsetdish::OffsetDishResult>& Dish() const { return dish_; }

    QSize sizeHint() const override { return {420, 420}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<offsetdish::OffsetDishResult> dish_;
    char separator_ = '.';
};

} // namespace quorvane
