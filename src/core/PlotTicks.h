// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ticks of a plot's scale, shared by the plots drawn on screen and the
// drawings written to files.

namespace quorvane {

// A tick step of 1, 2 or 5 times a power of ten giving about `ticks` ticks
// over `range` (a range that is already a whole number of steps keeps it).
double NiceStep(double range, int ticks);

// The decimals a tick label of `step` needs (0 for a whole step).
int DecimalsFor(double step);

// The first whole step at or past `range` from 0 (0 for no range).
double WholeStepsPast(double range, double step);

} // namespace quorvane
