// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli pattern: the dish's beam, its beamwidths, null, sidelobe and
// gain at boresight, and the table of relative power against angle.
#include <cmath>
#include <sstream>

#include "CliPerformance.h"
#include "beampattern/BeamPattern.h"
#include "core/NumberText.h"
#include "export/beampattern/PatternWriters.h"

namespace quorvane::cli {
namespace {

enum class PatternFormat { Text, Json, Csv };

PatternFormat PatternFormatOption(const CliArgs& args) {
    const std::string text = args.Get("--format").value_or("text");
    if (text == "text")
        return PatternFormat::Text;
    if (text == "json")
        return PatternFormat::Json;
    if (text == "csv")
        return PatternFormat::Csv;
    throw UsageError{"--format takes text, json or csv"};
}

// The number typed for `option` (`fallback` when absent), or the refusal of
// a text that is no number.
std::optional<double> NumberOption(const CliArgs& args, const std::string& option,
                                   const std::string& what, double fallback, CliIo& io,
                                   int& status) {
    const auto text = args.Get(option);
    if (!text)
        return fallback;
    if (auto value = ParseNumericText(*text, args.separator))
        return value;
    status = Refused(io, "The " + what + " must be a number.");
    return std::nullopt;
}

int RunPattern(const CliArgs& args, CliIo& io) {
    const PatternFormat format = PatternFormatOption(args);
    const performance::LengthUnit unit = UnitFromArgs(args);
    const performance::BudgetTexts texts = BudgetTextsFromArgs(args);
    int status = kExitOk;
    auto dish = DishFromArgs(args, io, unit, status);
    if (!dish)
        return status;
    auto inputs = performance::ReadBudgetTexts(texts, *dish, args.separator);
    if (!inputs)
        return RefusedPerformance(io, inputs.Why());

    beampattern::PatternRequest request;
    request.dish = *inputs;
    const LengthUnit lengthUnit = unit;
    const auto struts = NumberOption(args, "--struts", "number of struts", 0, io, status);
    const auto width = NumberOption(args, "--strut-width", "struts' width", 0, io, status);
    const auto opening = NumberOption(args, "--mesh-opening", "mesh opening", 0, io, status);
    const auto wire = NumberOption(args, "--mesh-wire", "mesh's wire diameter", 0, io, status);
    const auto to = NumberOption(args, "--to-angle", "last angle", 0, io, status);
    const auto step = NumberOption(args, "--step", "step", 0, io, status);
    const auto meshLoss = NumberOption(args, "--mesh-loss", "mesh loss allowed",
                                       performance::kMeshWarningDb, io, status);
    const auto ruzeLoss = NumberOption(args, "--ruze-loss", "surface loss allowed", 1, io, status);
    if (status != kExitOk)
        return status;
    if (!(*struts >= 0 && *struts <= 64) || *struts != std::floor(*struts))
        return Refused(io, "The number of struts must be a whole number from 0 to 64.");
    request.strutCount = static_cast<int>(*struts);
    request.strutWidth = {*width, lengthUnit};
    request.meshOpening = {*opening, lengthUnit};
    request.meshWire = {*wire, lengthUnit};
    request.toAngle = *to;
    request.step = *step;
    request.meshLossLimit = *meshLoss;
    request.ruzeLossLimit = *ruzeLoss;

    const auto pattern = beampattern::CalculatePattern(request, args.separator);
    if (pattern.Refused())
        return Refused(io, pattern.Why().message);
    std::ostringstream out;
    switch (format) {
    case PatternFormat::Text:
        beampattern::WritePatternText(out, *pattern, args.separator);
        break;
    case PatternFormat::Json:
        beampattern::WritePatternJson(out, *pattern);
        break;
    case PatternFormat::Csv:
        beampattern::WritePatternCsv(out, *pattern);
        break;
    }
    return WriteOutput(args, out, io) ? kExitOk : kExitRefused;
}

const CliCommandRegistrar
    reg({"pattern",
         "pattern --diameter T (--depth T | --fd T) --freq MHz [--unit mm|cm|m|in]\n"
         "      [--feed-n N | --edge-taper DB --at-angle DEG] [--rms E] [--blockage B]\n"
         "      [--defocus DELTA] [--struts N --strut-width W] [--mesh-opening O --mesh-wire D]\n"
         "      [--mesh-loss DB] [--ruze-loss DB] [--to-angle DEG] [--step DEG]\n"
         "      [--format text|json|csv] [-o FILE]",
         "The dish's beam: the far-field pattern of the aperture the feed lights, from\n"
         "boresight to --to-angle (30 half-power beamwidths when absent) every --step\n"
         "degrees (a fortieth of the beamwidth), with the half-power and -10 dB\n"
         "beamwidths, the first null and sidelobe, the gain at boresight, and the losses\n"
         "of the blockage, of struts from the rim to the feed and of a wire mesh surface;\n"
         "the largest mesh opening and RMS surface error for the losses allowed (0.5 dB\n"
         "and 1 dB when absent).",
         "quorvane-cli pattern --diameter 600 --fd 0.4 --freq 10368 --feed-n 2 --format csv",
         {"--diameter",  "--depth",      "--fd",          "--freq",         "--unit",
          "--feed-n",    "--edge-taper", "--at-angle",    "--rms",          "--blockage",
          "--defocus",   "--struts",     "--strut-width", "--mesh-opening", "--mesh-wire",
          "--mesh-loss", "--ruze-loss",  "--to-angle",    "--step",         "--format"},
         {},
         RunPattern});

} // namespace
} // namespace quorvane::cli
