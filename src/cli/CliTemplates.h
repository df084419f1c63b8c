// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the petals and ribs commands share: the unit, paper and output
// format options, number options read with the decimal separator, the dish
// of a finished Calculate, and writing the chosen format.
#include <functional>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "core/Parabola.h"
#include "templates/TemplateResults.h"

namespace quorvane::cli {

// A number option whose text is not a number (exit status 1).
struct RefusedOption {
    std::string message;
};

enum class TemplateFormat { Text, Json, Svg, Dxf, Pdf };

// The options every template command takes besides the parabola's.
inline const std::vector<std::string> kTemplateOptions = {"--unit", "--format", "--paper",
                                                          "--margin", "--overlap"};

templates::LengthUnit UnitFromArgs(const CliArgs& args);
TemplateFormat FormatFromArgs(const CliArgs& args);

// --paper a4|letter (A4 by default), --margin and --overlap in the chosen
// unit (10 mm by default).
templates::TilingOptions TilingFromArgs(const CliArgs& args, templates::LengthUnit unit);

// The value of a number option, or `fallback` when it is not given.
double NumberOption(const CliArgs& args, const std::string& name, double fallback);

// Numbers separated by blanks or semicolons ("150; 300").
std::vector<double> NumberListOption(const CliArgs& args, const std::string& name);

templates::Dish DishOf(const ParabolaResults& results);

// Writes what the format asks for: `text` and `json` as made by the
// callbacks, the drawing as SVG, DXF or tiled PDF.
int WriteTemplateOutput(const CliArgs& args, CliIo& io, TemplateFormat format,
                        const templates::TemplateDrawing& drawing,
                        const templates::PageTiling& tiling,
                        const std::function<std::string()>& text,
                        const std::function<std::string()>& json);

// Runs a template command's body, turning its refusals into exit status 1.
int RunRefusing(CliIo& io, const std::function<int()>& body);

} // namespace quorvane::cli
