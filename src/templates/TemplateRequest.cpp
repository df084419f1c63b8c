// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/TemplateRequest.h"

#include <string>

#include "templates/TemplateError.h"

namespace quorvane::templates {

namespace {

// A length of the part, in the part's unit (as typed when typed in it).
double ValueIn(const Length& length, LengthUnit unit) {
    return length.unit == unit ? length.value : length.In(unit);
}

Outcome<TilingOptions> TilingOf(const PaperRequest& p, LengthUnit unit, char separator) {
    if (auto why = CheckLengthLimit(p.margin, "margin", "margin", separator))
        return *why;
    if (auto why = CheckLengthLimit(p.overlap, "overlap", "overlap", separator))
        return *why;
    TilingOptions t;
    t.paper = p.paper;
    t.margin = p.margin.Millimetres();
    t.overlap = p.overlap.Millimetres();
    t.unit = unit;
    t.separator = separator;
    return t;
}

// The calculation's own refusals (a count out of range, a ring slot that
// does not fit) come as TemplateError: they become the outcome's refusal.
template <typename T, typename Calculate> Outcome<T> Refusing(Calculate calculate) {
    try {
        return calculate();
    } catch (const TemplateError& e) {
        return e.Why();
    }
}

// What every part starts from: the dish and the paper, checked in that order.
struct DishOnPaper {
    Dish dish;
    TilingOptions tiling;
};

Outcome<DishOnPaper> DishAndPaper(const DishRequest& dish, const PaperRequest& paper,
                                  LengthUnit unit, char separator) {
    const auto checked = CheckDishRequest(dish, separator);
    if (!checked)
        return checked.Why();
    const auto tiling = TilingOf(paper, unit, separator);
    if (!tiling)
        return tiling.Why();
    return DishOnPaper{checked->dish, *tiling};
}

} // namespace

Outcome<PetalResults> MakePetals(const PetalRequest& r, char separator) {
    const auto start = DishAndPaper(r.dish, r.paper, r.unit, separator);
    if (!start)
        return start.Why();
    if (auto why = CheckLengthLimit(r.hub, "hub", "hub radius", separator))
        return *why;
    if (auto why = CheckLengthLimit(r.allowance, "allowance", "seam allowance", separator))
        return *why;
    PetalOptions o;
    o.method = r.method;
    o.count = r.count;
    o.hub = ValueIn(r.hub, r.unit);
    o.allowance = ValueIn(r.allowance, r.unit);
    return Refusing<PetalResults>(
        [&] { return CalculatePetals(start->dish, o, r.unit, start->tiling, separator); });
}

Outcome<RibResults> MakeRib(const RibRequest& r, char separator) {
    const auto start = DishAndPaper(r.dish, r.paper, r.unit, separator);
    if (!start)
        return start.Why();
    RibOptions o;
    if (auto why = CheckLengthLimit(r.thickness, "thickness", "skin thickness", separator))
        return *why;
    o.thickness = ValueIn(r.thickness, r.unit);
    if (auto why = CheckLengthLimit(r.kerf, "kerf", "kerf", separator))
        return *why;
    o.kerf = ValueIn(r.kerf, r.unit);
    if (r.base) {
        if (auto why = CheckLengthLimit(*r.base, "base", "base height", separator))
            return *why;
        o.base = ValueIn(*r.base, r.unit);
    }
    if (auto why = CheckLengthLimit(r.hub, "hub", "hub radius", separator))
        return *why;
    o.hub = ValueIn(r.hub, r.unit);
    for (const Length& ring : r.rings) {
        if (auto why = CheckLengthLimit(ring, "rings", "ring radii", separator))
            return *why;
        o.ringRadii.push_back(ValueIn(ring, r.unit));
    }
    const auto segments = CheckSegmentCount(r.segments);
    if (!segments)
        return segments.Why();
    return Refusing<RibResults>([&] {
        return CalculateRib(start->dish, o, SegmentEndRadii(start->dish.diameter, *segments),
                            r.unit, start->tiling, separator);
    });
}

} // namespace quorvane::templates
