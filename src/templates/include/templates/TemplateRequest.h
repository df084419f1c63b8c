// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a petal or rib template asks for, whoever asks (the Build Templates
// window or the command line): the dish, the part's options and the paper,
// every length a Length. MakePetals and MakeRib check the fields in the
// order they stand here and return the part, or the refusal of the first
// field at fault; the front ends only turn texts into numbers.
#include <optional>
#include <vector>

#include "core/Length.h"
#include "core/Refusal.h"
#include "templates/DishRequest.h"
#include "templates/PageTiling.h"
#include "templates/TemplateResults.h"

namespace quorvane::templates {

struct PaperRequest {
    Paper paper = Paper::A4;
    Length margin{10, LengthUnit::Millimetre};
    Length overlap{10, LengthUnit::Millimetre};
};

struct PetalRequest {
    DishRequest dish;
    LengthUnit unit = LengthUnit::Millimetre; // of the part, its figures and its drawing
    PaperRequest paper;
    PetalMethod method = PetalMethod::Gore;
    int count = 12;
    Length hub;
    Length allowance;
};

struct RibRequest {
    DishRequest dish;
    LengthUnit unit = LengthUnit::Millimetre;
    PaperRequest paper;
    Length thickness{3, LengthUnit::Millimetre};
    Length kerf;
    std::optional<Length> base; // none: the default base line
    Length hub;
    std::vector<Length> rings;
    double segments = 16; // the straight segments the rib is ticked at, as typed
};

Outcome<PetalResults> MakePetals(const PetalRequest& request, char separator = '.');
Outcome<RibResults> MakeRib(const RibRequest& request, char separator = '.');

} // namespace quorvane::templates
