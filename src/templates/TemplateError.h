// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The refusal every template calculation raises for inputs it cannot build
// a part from. The message is a complete sentence a window or the command
// line shows as it stands.
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Refusal.h"

namespace quorvane::templates {

class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const std::string& message)
        : std::runtime_error(message), refusal_{{}, message, {}, {}} {}
    // A refusal that names its field and the limits crossed.
    explicit TemplateError(Refusal refusal)
        : std::runtime_error(refusal.message), refusal_(std::move(refusal)) {}

    const Refusal& Why() const { return refusal_; }

private:
    Refusal refusal_;
};

} // namespace quorvane::templates
