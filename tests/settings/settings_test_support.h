// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the settings golden files are.
#include <string>

#include "test_support.h"

namespace quorvane::test {

inline std::string SettingsDataPath(const std::string& name) {
    return std::string(QUORVANE_SETTINGS_DATA) + "/" + name;
}

} // namespace quorvane::test
