// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorvane-cli solar --trace: the sun's rays through the dish as it will be
// built, onto a flat disc or a pot; the figures as text or JSON and the
// flux map as a PNG picture.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "CliPerformance.h"
#include "CliSolarTrace.h"
#include "core/NumberText.h"
#include "export/png/PngWriter.h"
#include "export/solartrace/FluxMapPicture.h"
#include "export/solartrace/TraceJson.h"
#include "export/solartrace/TraceText.h"
#include "solartrace/SolarTrace.h"

namespace quorvane::cli {
namespace {

using solartrace::TraceRequest;

const char* const kTraceOptions[] = {"--build",
                                     "--count",
                                     "--ribs",
                                     "--slope-error",
                                     "--sun",
                                     "--csr",
                                     "--tracking-error",
                                     "--reflectivity",
                                     "--receiver-diameter",
                                     "--receiver-height",
                                     "--receiver-offset",
                                     "--rays",
                                     "--seed",
                                     "--irradiance",
                                     "--flux-map",
                                     "--unit",
                                     "--format"};

constexpr const char* kTraceUsage =
    "      solar --trace --diameter T (--depth T | --fd T)\n"
    "      [--build smooth|segments|chord-petals|gores] [--count N] [--ribs N]\n"
    "      [--slope-error MRAD] [--sun pillbox|csr] [--csr X] [--tracking-error MRAD]\n"
    "      [--reflectivity R] [--receiver-diameter D] [--receiver-height H]\n"
    "      [--receiver-offset Z] [--rays N] [--seed S] [--irradiance W]\n"
    "      [--flux-map FILE.png] [--format text|json] [-o FILE]";

// A number option as typed, with the program's rules for numeric texts.
struct NumberReader {
    const CliArgs& args;
    std::optional<std::string> refused; // the first message

    double Number(const char* option, const char* what, double fallback) {
        auto text = args.Get(option);
        if (!text || refused)
            return fallback;
        if (auto value = ParseNumericText(*text, args.separator))
            return *value;
        refused = std::string("Please enter a number for the ") + what + ".";
        return fallback;
    }

    // A count: a whole number (the request's own checks give its range).
    long long Whole(const char* option, const char* what, long long fallback) {
        const double value = Number(option, what, static_cast<double>(fallback));
        if (refused)
            return fallback;
        if (value != std::floor(value)) {
            refused = std::string("The ") + what + " must be a whole number.";
            return fallback;
        }
        // Beyond any range: the request's check names the range.
        if (std::abs(value) > 9e15)
            return value > 0 ? 9000000000000000LL : -9000000000000000LL;
        return static_cast<long long>(value);
    }
};

int Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -1, 2147483647));
}

} // namespace

int RunSolarTrace(const CliArgs& args, CliIo& io) {
    const ReportFormat format = FormatOption(args);
    const performance::LengthUnit typedUnit = UnitFromArgs(args);
    const LengthUnit unit = typedUnit;
    TraceRequest request;
    if (auto build = args.Get("--build")) {
        if (!solartrace::BuildFromName(*build, request.build))
            throw UsageError{"--build takes smooth, segments, chord-petals or gores"};
    }
    if (auto sun = args.Get("--sun")) {
        if (*sun == "pillbox")
            request.sun = solartrace::SunModel::Pillbox;
        else if (*sun == "csr")
            request.sun = solartrace::SunModel::Circumsolar;
        else
            throw UsageError{"--sun takes pillbox or csr"};
    }
    // A circumsolar ratio shapes only the sun with an aureole: given for the
    // bare disc it would be dropped without a word.
    if (args.Has("--csr") && request.sun != solartrace::SunModel::Circumsolar)
        throw UsageError{"--csr goes with --sun csr"};
    int status = kExitOk;
    auto dish = DishFromArgs(args, io, typedUnit, status);
    if (!dish)
        return status;
    request.diameter = {dish->diameter, unit};
    request.focalLength = {dish->focalLength, unit};

    NumberReader read{args, std::nullopt};
    request.count = Clamped(
        read.Whole("--count", "count", request.build == solartrace::Build::Segments ? 16 : 12));
    request.ribs = Clamped(read.Whole("--ribs", "rib count", request.ribs));
    request.slopeErrorMrad = read.Number("--slope-error", "slope error", 0);
    request.circumsolarRatio = read.Number("--csr", "circumsolar ratio", request.circumsolarRatio);
    request.trackingErrorMrad = read.Number("--tracking-error", "tracking error", 0);
    request.reflectivity = read.Number("--reflectivity", "reflectivity", request.reflectivity);
    request.receiverDiameter = {read.Number("--receiver-diameter", "receiver diameter", 0), unit};
    request.receiverHeight = {read.Number("--receiver-height", "receiver height", 0), unit};
    request.receiverOffset = {read.Number("--receiver-offset", "receiver offset", 0), unit};
    request.rays = Clamped(read.Whole("--rays", "number of rays", request.rays));
    const double seed = read.Number("--seed", "seed", 1);
    request.irradiance = read.Number("--irradiance", "direct irradiance", request.irradiance);
    if (read.refused)
        return Refused(io, *read.refused);
    // Every whole number a double holds exactly.
    if (!(seed >= 0 && seed <= 9007199254740992.0) || seed != std::floor(seed))
        return Refused(io, "The seed must be a whole number from 0 to 9007199254740992.");
    request.seed = static_cast<std::uint64_t>(seed);

    auto traced = solartrace::TraceSun(request);
    if (traced.Refused())
        return Refused(io, traced.Why().message);
    const solartrace::TraceResult& result = traced.Result();

    if (auto picture = args.Get("--flux-map")) {
        CliArgs pictureArgs = args;
        pictureArgs.options["-o"] = *picture;
        if (!WriteOutput(pictureArgs,
                         png::EncodePng(solartrace::FluxMapPicture(result, args.separator)), io))
            return kExitRefused;
    }
    std::ostringstream out;
    if (format == ReportFormat::Json)
        solartrace::WriteTraceJson(out, request, result, unit);
    else
        solartrace::WriteTraceText(out, request, result, unit, args.separator);
    return WriteOutput(args, out, io) ? kExitOk : kExitRefused;
}

SolarTraceHook::SolarTraceHook(const std::string& commandName) {
    auto& commands = Commands();
    auto it = std::find_if(commands.begin(), commands.end(),
                           [&](const CliCommand& c) { return c.name == commandName; });
    if (it == commands.end())
        return;
    // The options only the trace takes stay unknown to the plain command.
    std::vector<std::string> traceOnly;
    for (const char* option : kTraceOptions)
        if (std::find(it->valueOptions.begin(), it->valueOptions.end(), option) ==
            it->valueOptions.end()) {
            it->valueOptions.push_back(option);
            traceOnly.push_back(option);
        }
    it->flagOptions.push_back("--trace");
    it->usage += std::string("\n") + kTraceUsage;
    it->description +=
        "\nWith --trace: the sun's rays traced through the dish as it will be built\n"
        "(smooth, straight segments between ribs, chord petals or gores) onto a flat\n"
        "disc or a pot: the intercept, the diameters holding 50, 90 and 95 % of the\n"
        "reflected light, the concentration, the power, and the flux map as a PNG.";
    auto plain = it->run;
    it->run = [plain, traceOnly](const CliArgs& args, CliIo& io) {
        if (args.Has("--trace"))
            return RunSolarTrace(args, io);
        // --unit is not the plain command's (its sizes are the dish's own);
        // the trace reads it, the plain command answers as it always has.
        for (const std::string& option : traceOnly)
            if (args.Has(option))
                throw UsageError{option == "--unit" ? "unknown option: --unit"
                                                    : option + " goes with --trace"};
        return plain(args, io);
    };
}

} // namespace quorvane::cli
