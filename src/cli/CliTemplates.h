// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the Tools commands (petals, ribs, performance, solar) share: the
// --unit option, the dish as typed (--diameter with --depth or --fd,
// decimal, in the unit), length options read with the decimal separator and
// held to the Tools' largest length, the paper and output format options,
// and writing the chosen format.
#include <functional>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "core/Length.h"
#include "templates/DishRequest.h"
#include "templates/TemplateRequest.h"
#include "templates/TemplateResults.h"

namespace quorvane::cli {

// A number option whose text is not a number, or a value out of range
// (exit status 1).
struct RefusedOption {
    std::string message;
};

enum class TemplateFormat { Text, Json, Svg, Dxf, Pdf };

// The options every template command takes besides the parabola's.
inline const std::vector<std::string> kTemplateOptions = {"--unit", "--format", "--paper",
                                                          "--margin", "--overlap"};

// --unit mm|cm|m|in (mm when absent); a usage error for anything else.
LengthUnit UnitFromArgs(const CliArgs& args);
TemplateFormat FormatFromArgs(const CliArgs& args);

// The dish of --diameter with --depth or --fd, in `unit`, exactly as typed
// (usage errors for a missing --diameter or for both or neither of --depth
// and --fd; the refusal of a text that is no number).
templates::DishRequest DishRequestFromArgs(const CliArgs& args, LengthUnit unit);
// The same dish checked, or the refusal of the field at fault.
Outcome<templates::CheckedDish> DishFromArgs(const CliArgs& args, LengthUnit unit);

// --segments N as typed (16 when absent); its request checks it.
double SegmentsFromArgs(const CliArgs& args);

// The value of a length option in `unit`, or `fallback` when it is not
// given; refused only when it is not a number (the request checks the rest).
// `what` names it in messages ("hub radius").
Length LengthFromArgs(const CliArgs& args, const std::string& name, const std::string& what,
                      double fallback, LengthUnit unit);

// Lengths separated by blanks or semicolons ("150; 300").
std::vector<Length> LengthListFromArgs(const CliArgs& args, const std::string& name,
                                       const std::string& what, LengthUnit unit);

// --paper a4|letter (A4 by default), --margin and --overlap in the chosen
// unit (10 mm by default).
templates::PaperRequest PaperFromArgs(const CliArgs& args, LengthUnit unit);

// Raises the refusal for the command's RunRefusing to print.
[[noreturn]] void Refuse(const Refusal& refusal);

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
