// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One line of a coordinate file, put together in a buffer and appended in
// one piece. A number that cannot be written (one that is not finite)
// raises RuntimeError; what came before it on the line is appended first,
// exactly as writing the line piece by piece leaves it.
#include <cstring>
#include <string>
#include <string_view>

#include "core/NumberText.h"

namespace quorvane {

class LineBuffer {
public:
    LineBuffer(std::string& out, char separator) : out_(out), separator_(separator) {}

    LineBuffer& Text(std::string_view text) {
        std::memcpy(line_ + size_, text.data(), text.size());
        size_ += text.size();
        return *this;
    }
    LineBuffer& Char(char c) {
        line_[size_++] = c;
        return *this;
    }
    // GeneralNumberText.
    LineBuffer& General(double value) {
        try {
            size_ += static_cast<size_t>(WriteGeneralNumberText(value, separator_, line_ + size_));
        } catch (...) {
            Flush();
            throw;
        }
        return *this;
    }
    // Appends the line to the file and starts the next one.
    void Flush() {
        out_.append(line_, size_);
        size_ = 0;
    }

private:
    std::string& out_;
    char separator_;
    size_t size_ = 0;
    char line_[4 * kNumberTextRoom + 64]; // two numbers and their words, with room to spare
};

} // namespace quorvane
