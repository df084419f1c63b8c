// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A rib: the flat piece that holds the skin. Its top edge is the profile
// moved the skin thickness t along the surface normal (below the surface),
// from the vertex or the hub to the rim; a straight base line at a chosen
// distance below the rim closes it. The cut outline is the part grown by
// half the kerf, so the saw or laser leaves the part at true size.
#include <optional>
#include <string>
#include <vector>

#include "templates/DishProfile.h"
#include "templates/LengthUnit.h"

namespace quorvane::templates {

struct RibOptions {
    double thickness = 3; // skin thickness t
    double kerf = 0;      // width of the cut k
    // Distance from the rim height down to the base line; empty for the
    // default (DefaultRibBase).
    std::optional<double> base;
    double hub = 0;                // the rib starts at this radius
    std::vector<double> ringRadii; // a ring slot at each of these radii
    std::vector<double> tickRadii; // marks on the top edge (segment end points)
};

// The default base: the rib stands D/20 high at its inner end.
double DefaultRibBase(const Dish& dish, double thickness);

// A mark on the top edge: the radius it belongs to, its point on the edge
// and the unit direction into the rib (square to the edge, or along the
// bisector of the corner for a mark at either end of the rib).
struct RibTick {
    double r = 0;
    Vec2 at;
    Vec2 inward;
};

// A slot for a ring (a hoop of the skin's material standing on the base):
// drawn width t - k, so the cut slot comes out t wide; it reaches from the
// base up to half the rib's height there.
struct RibSlot {
    double radius = 0;
    double left = 0, right = 0; // x of the slot's sides on the cut outline
    double top = 0;             // y of the slot's end on the cut outline
};

struct RibPattern {
    RibOptions options;
    double base = 0;  // the base distance used
    double baseY = 0; // height of the base line (part size)
    Path topEdge;     // hub to rim, part size
    std::vector<RibTick> ticks;
    std::vector<RibSlot> ringSlots; // not "slots", which Qt takes for a keyword
    Path partOutline;               // closed, anticlockwise, at true size
    Path outline;                   // closed, anticlockwise, the cut line (grown by k/2)
    double length = 0;              // across the cut outline
    double height = 0;              // across the cut outline
};

// Refuses a thickness or kerf that is negative or not finite, a kerf not
// smaller than the thickness when there are slots, a base line that would
// cross the top edge, ring radii outside the rib or too close together, and
// a slot that leaves less wall than the skin thickness before the rib's ends.
// Numbers in the refusals use `separator` as the decimal separator; the
// slots' limits show as finely as lengths in `unit`, the dish's unit.
RibPattern MakeRib(const Dish& dish, const RibOptions& options, LengthUnit unit, char separator);

// The words of a list of ring radii as typed: numbers separated by blanks or
// semicolons.
std::vector<std::string> ListWords(const std::string& text);

} // namespace quorvane::templates
