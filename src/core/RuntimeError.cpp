// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/RuntimeError.h"

namespace quorvane {

RuntimeError::RuntimeError(int number, std::string description, std::string source)
    : std::runtime_error(description), number_(number), description_(std::move(description)),
      source_(std::move(source)) {}

void RaiseDivisionByZero() {
    throw RuntimeError(errors::kDivisionByZero, errors::kDivisionByZeroText);
}
void RaiseInvalidArgument() {
    throw RuntimeError(errors::kInvalidArgument, errors::kInvalidArgumentText);
}
void RaiseOverflow() {
    throw RuntimeError(errors::kOverflow, errors::kOverflowText);
}
void RaiseTypeMismatch() {
    throw RuntimeError(errors::kTypeMismatch, errors::kTypeMismatchText);
}
void RaiseInvalidPropertyValue() {
    throw RuntimeError(errors::kInvalidPropertyValue, errors::kInvalidPropertyValueText);
}

} // namespace quorvane
