// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/InputValuesFile.h"

#include "TextSplit.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/TextCodec.h"

namespace quorvane {

std::string DefaultInputValuesFileName(std::string_view diameter, std::string_view depth,
                                       std::string_view points) {
    std::string name = "Parabola_Inputs_D_";
    name.append(diameter).append("_d_").append(depth).append("_S_").append(points).append(".txt");
    return name;
}

std::vector<std::string> InputValuesLines(std::string_view diameter, std::string_view depth,
                                          std::string_view points) {
    return {"Diameter\t" + std::string(TrimBlanks(diameter)),
            "depth\t" + std::string(TrimBlanks(depth)),
            "Segments\t" + std::string(TrimBlanks(points))};
}

std::string FormatInputValuesFile(std::string_view diameter, std::string_view depth,
                                  std::string_view points) {
    std::string text;
    for (const auto& line : InputValuesLines(diameter, depth, points))
        text += line + "\r\n";
    return Utf8ToWindows1252(text);
}

void ReadInputValues(std::string_view bytes,
                     const std::function<void(int index, std::string value)>& put) {
    const auto lines = SplitText(bytes, "\r\n");
    for (int k = 0; k < 3; ++k) {
        if (static_cast<size_t>(k) >= lines.size())
            throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
        const auto fields = SplitText(lines[static_cast<size_t>(k)], "\t");
        if (fields.size() < 2)
            throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
        put(k, Windows1252ToUtf8(fields[1]));
    }
}

} // namespace quorvane
