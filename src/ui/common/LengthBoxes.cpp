// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/LengthBoxes.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "core/NumberText.h"

namespace quorvane {

namespace {

// The words of a list of lengths: separated by blanks or semicolons.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + ' ') {
        if (c == ' ' || c == '\t' || c == ';') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The decimals a typed number was written with; nullopt for the exponent form.
std::optional<int> TypedDecimals(const std::string& word, char separator) {
    if (word.find_first_of("eE") != std::string::npos)
        return std::nullopt;
    const auto at = word.find(separator);
    if (at == std::string::npos)
        return 0;
    return static_cast<int>(word.size() - at - 1);
}

std::string ShownWord(const std::string& word, double value, LengthUnit from, LengthUnit to,
                      char separator) {
    const double converted = Length{value, from}.In(to);
    const auto typed = TypedDecimals(word, separator);
    if (!typed)
        return GeneralNumberText(converted, separator);
    // The typed text's last digit, in the new unit: show at least that finely.
    const double step = std::pow(10.0, -*typed) * MillimetresPer(from) / MillimetresPer(to);
    const int needed = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    const int decimals = std::clamp(std::max(LengthDecimals(2, to), needed), 0, 12);
    // A conversion that ends a few digits later shows whole (0.01 in is 0.254 mm).
    for (int more = 0; more <= 3; ++more) {
        const std::string text = FormatFixedDecimals(converted, decimals + more, separator);
        const auto back = ParseNumericText(text, separator);
        if (back && std::fabs(*back - converted) <= 1e-12 * std::max(1.0, std::fabs(converted)))
            return WithoutTrailingZeros(text, separator);
    }
    return WithoutTrailingZeros(FormatFixedDecimals(converted, decimals, separator), separator);
}

// The shortest text that reads back as the very same double.
std::string ShortestText(double value, char separator) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

template <typename WordText>
std::string Converted(const std::string& text, char separator, WordText wordText) {
    const auto words = Words(text);
    std::string out;
    for (const std::string& word : words) {
        const auto value = ParseNumericText(word, separator);
        if (!value)
            return text;
        out += (out.empty() ? "" : " ") + wordText(word, *value);
    }
    return words.empty() ? text : out;
}

} // namespace

std::string ShownLengthText(const std::string& text, LengthUnit from, LengthUnit to,
                            char separator) {
    if (from == to)
        return text;
    return Converted(text, separator, [&](const std::string& word, double value) {
        return ShownWord(word, value, from, to, separator);
    });
}

std::string ExactLengthText(const std::string& text, LengthUnit from, LengthUnit to,
                            char separator) {
    if (from == to)
        return text;
    return Converted(text, separator, [&](const std::string&, double value) {
        return ShortestText(Length{value, from}.In(to), separator);
    });
}

LengthUnit KeptUnit(const std::map<std::string, std::string>& choices) {
    const auto it = choices.find(kUnitChoice);
    if (it == choices.end())
        return LengthUnit::Millimetre;
    return LengthUnitFromSymbol(it->second).value_or(LengthUnit::Millimetre);
}

LengthBoxes::LengthBoxes(LengthUnit unit, char separator, QObject* parent)
    : QObject(parent), unit_(unit), separator_(separator) {}

void LengthBoxes::Add(QLineEdit* box) {
    typed_[box] = {box->text().toStdString(), unit_, box->text()};
    connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
        typed_[box] = {text.toStdString(), unit_, text};
        following_.erase(box); // the user's own length from now on
    });
}

void LengthBoxes::Show(QLineEdit* box, const Typed& typed) {
    Typed shown = typed;
    shown.shown =
        QString::fromStdString(ShownLengthText(typed.text, typed.unit, unit_, separator_));
    {
        const QSignalBlocker quiet(box);
        box->setText(shown.shown);
    }
    typed_[box] = shown;
}

void LengthBoxes::SetHoldsLength(const QLineEdit* box, bool holds) {
    if (holds)
        noLength_.erase(box);
    else
        noLength_.insert(box);
}

void LengthBoxes::FollowUnit(const QLineEdit* box) {
    following_.insert(box);
}

void LengthBoxes::SetUnit(LengthUnit unit) {
    if (unit == unit_)
        return;
    unit_ = unit;
    for (auto& [constBox, typed] : typed_) {
        if (noLength_.count(constBox) || following_.count(constBox))
            typed = {constBox->text().toStdString(), unit_, constBox->text()};
        else
            Show(const_cast<QLineEdit*>(constBox), typed);
    }
}

std::string LengthBoxes::Text(const QLineEdit* box) const {
    const auto it = typed_.find(box);
    if (it == typed_.end() || box->text() != it->second.shown || noLength_.count(box))
        return box->text().toStdString();
    return ExactLengthText(it->second.text, it->second.unit, unit_, separator_);
}

std::string LengthBoxes::Kept(const QLineEdit* box) const {
    const auto it = typed_.find(box);
    if (it == typed_.end())
        return box->text().toStdString() + '\t' + LengthUnitSymbol(unit_);
    return it->second.text + '\t' + LengthUnitSymbol(it->second.unit);
}

void LengthBoxes::Restore(QLineEdit* box, const std::string& kept) {
    const auto tab = kept.rfind('\t');
    if (tab == std::string::npos || !typed_.count(box))
        return;
    const auto unit = LengthUnitFromSymbol(kept.substr(tab + 1));
    if (!unit)
        return;
    Show(box, {kept.substr(0, tab), *unit, {}});
}

void LengthBoxes::Fill(QLineEdit* box, const QString& text) {
    Show(box, {text.toStdString(), unit_, {}});
}

} // namespace quorvane
