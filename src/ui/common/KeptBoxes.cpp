// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/KeptBoxes.h"

#include <QLineEdit>
#include <QSpinBox>

#include "core/NumberText.h"
#include "ui/common/LengthBoxes.h"

namespace quorvane {

std::string KeptText(const KeptChoices& kept, const std::string& key) {
    const auto it = kept.find(key);
    return it == kept.end() ? std::string() : it->second;
}

void RestoreBoxes(const KeptChoices& kept, std::span<const KeptBox> boxes, LengthBoxes& lengths) {
    for (const auto& [key, box, isLength] : boxes) {
        const std::string text = KeptText(kept, key);
        if (text.empty())
            continue;
        if (isLength)
            lengths.Restore(box, text);
        else
            box->setText(QString::fromStdString(text));
    }
}

void RestoreCounts(const KeptChoices& kept, std::span<const KeptCount> counts) {
    for (const auto& [key, box] : counts)
        if (const auto value = ParseNumericText(KeptText(kept, key), '.'))
            if (*value >= box->minimum() && *value <= box->maximum() &&
                *value == static_cast<int>(*value))
                box->setValue(static_cast<int>(*value));
}

void KeepBoxes(KeptChoices& kept, std::span<const KeptBox> boxes, const LengthBoxes& lengths) {
    for (const auto& [key, box, isLength] : boxes)
        kept[key] = isLength ? lengths.Kept(box) : box->text().toStdString();
}

void KeepCounts(KeptChoices& kept, std::span<const KeptCount> counts) {
    for (const auto& [key, box] : counts)
        kept[key] = std::to_string(box->value());
}

int KeptIndex(const KeptChoices& kept, const std::string& key, std::span<const char* const> names,
              int otherwise) {
    const std::string text = KeptText(kept, key);
    for (size_t i = 0; i < names.size(); ++i)
        if (text == names[i])
            return static_cast<int>(i);
    return otherwise;
}

} // namespace quorvane
