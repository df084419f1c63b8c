// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three File-menu views that explain the last calculation in a message
// box: the coefficients of the fitted curve, the total segment length and
// the volume.
#include <optional>
#include <string>

#include "core/Parabola.h"

namespace quorvane {

// The reference page named at the end of the volume view.
inline constexpr const char* kVolumeReferencePage = "https://en.wikipedia.org/wiki/Paraboloid";
inline constexpr const char* kVolumeViewCaption = "Volume Calculation";

// nullopt when there is no fitted curve or reading it fails: the view then
// shows nothing.
std::optional<std::string> CoefficientsViewText(const ParabolaModel& model, char separator);
std::string LinearDistanceViewText(const ParabolaModel& model, const std::string& pointsText,
                                   char separator);
std::string VolumeViewText(const ParabolaModel& model, char separator);

} // namespace quorvane
