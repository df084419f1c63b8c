// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maths library calls the performance code makes, recorded while
// Recording() is on (the linker sends each call through a wrapper), and
// replayed with the same arguments: the floor of a path that is mostly
// such calls.
#include <cstddef>

namespace quorvane::bench {

bool& Recording();
void ClearLibmCalls();
std::size_t LibmCallCount();
// Makes every recorded call again, in order; returns a sum of the results.
double ReplayLibmCalls();

} // namespace quorvane::bench
