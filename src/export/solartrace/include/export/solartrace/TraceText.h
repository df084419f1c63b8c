// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The trace's figures as a short text report, one figure a line, lengths in
// `unit` to a tenth of a millimetre, numbers with the decimal separator given.
#include <iosfwd>

#include "core/Length.h"
#include "solartrace/SolarTrace.h"

namespace quorvane::solartrace {

void WriteTraceText(std::ostream& out, const TraceRequest& request, const TraceResult& result,
                    LengthUnit unit, char separator);

} // namespace quorvane::solartrace
