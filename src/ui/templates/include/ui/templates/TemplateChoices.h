// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the Build Templates window asks for, as the user typed and picked
// it, and what one calculation of it gives: the part with its drawing and
// tiling, the key figures shown beside the preview, or the refusal shown in
// their place. Plain C++: the window only copies texts in and figures out.
#include <optional>
#include <string>
#include <vector>

#include "core/Parabola.h"
#include "export/templates/TiledPdfWriter.h"
#include "templates/DishRequest.h"
#include "templates/TemplateResults.h"

namespace quorvane {

enum class TemplatePart { Petals, OnePiece, Rib };

struct TemplateChoices {
    // The dish as typed in the window's own boxes, decimal, in `unit`.
    InputMode mode = InputMode::DiameterDepth;
    std::string diameter;
    std::string second; // the depth, or the f/D in DiameterFocalRatio mode
    int segments = 16;  // the straight segments the rib is ticked at
    TemplatePart part = TemplatePart::Petals;
    templates::PetalMethod method = templates::PetalMethod::Gore; // gore, chord or cone
    int count = 12;
    // Numbers as typed, with the user's decimal separator, in `unit`.
    std::string hub = "0";
    std::string allowance = "0";
    std::string thickness = "3";
    std::string kerf = "0";
    std::string base;  // empty: the default base line
    std::string rings; // radii separated by blanks or semicolons
    LengthUnit unit = LengthUnit::Millimetre;
    templates::Paper paper = templates::Paper::A4;
    std::string margin = "10";
    std::string overlap = "10";
};

// One key figure: "Petal length", "530.87 mm".
struct KeyFigure {
    std::string name;
    std::string value;
};

struct TemplateOutcome {
    std::optional<templates::PetalResults> petals; // petals and the one-piece pattern
    std::optional<templates::RibResults> rib;
    templates::TiledPdfLayout printout; // its pages at true size
    std::vector<KeyFigure> figures;
    std::string refusal;      // the message when nothing was calculated
    std::string refusalField; // the field it names ("diameter", "depth", "fd"), if any
    std::string warning;      // a calculated part that fits the dish poorly
    // Why the part cannot be saved as PDF or printed (too many pages), when
    // it cannot; its SVG and DXF files stay open to it.
    std::string printRefusal;

    bool Calculated() const { return petals || rib; }
    const templates::TemplateDrawing& Drawing() const;
    const templates::PageTiling& Tiling() const;
};

// The part for the choices, or the refusal of the first field at fault.
TemplateOutcome CalculateTemplate(const TemplateChoices& c, char separator);

} // namespace quorvane
