// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built only by the Layers.HeaderFence test, and must not compile: it links
// the flows library alone, which does not link the JSON writers, so their
// header is out of its reach.
#include "export/json/ParabolaJson.h"
#include "flows/SaveFlow.h"
