// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The trace's figures as one JSON object, unrounded, lengths in `unit`
// (diameters of the intercept curve too), followed by one "\n". A diameter
// that no circle reaches (the share never crosses the receiver's plane) is
// null.
#include <iosfwd>

#include "core/Length.h"
#include "solartrace/SolarTrace.h"

namespace quorvane::solartrace {

void WriteTraceJson(std::ostream& out, const TraceRequest& request, const TraceResult& result,
                    LengthUnit unit);

} // namespace quorvane::solartrace
