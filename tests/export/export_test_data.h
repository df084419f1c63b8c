// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The export golden files.
#include <string>

#include "test_support.h"

namespace quorvane::test {

inline std::string ExportDataPath(const std::string& name) {
    return std::string(QUORVANE_EXPORT_TEST_DATA) + "/" + name;
}

} // namespace quorvane::test
