// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way a request is turned down, for every feature: which field, why
// (the message a user reads, in the window beside the field and on the
// command line's standard error), and the numbers of the limit that was
// crossed when there is one. A calculation returns an Outcome: its result
// or the refusal that stopped it. Numbered runtime errors stay for file and
// system failures.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quorvane {

struct Refusal {
    // The request's field, by the name the command line and JSON use
    // ("diameter", "count", "slope_error"); empty when no one field is at fault.
    std::string field;
    std::string message;
    // The accepted range of that field, where the refusal is about a limit.
    std::optional<double> lowest;
    std::optional<double> highest;
};

template <typename T> class Outcome {
public:
    Outcome(T result) : state_(std::move(result)) {}
    Outcome(Refusal refusal) : state_(std::move(refusal)) {}

    bool Refused() const { return std::holds_alternative<Refusal>(state_); }
    explicit operator bool() const { return !Refused(); }
    const T& Result() const { return std::get<T>(state_); }
    T& Result() { return std::get<T>(state_); }
    const T& operator*() const { return Result(); }
    const T* operator->() const { return &Result(); }
    const quorvane::Refusal& Why() const { return std::get<quorvane::Refusal>(state_); }

private:
    std::variant<T, quorvane::Refusal> state_;
};

} // namespace quorvane
