// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/InputRules.h"

#include <cmath>
#include <new>

#include "core/NumberText.h"
#include "core/RuntimeError.h"

namespace quorvane {

bool Slider::Set(double newValue) {
    if (!(newValue >= min && newValue <= max))
        RaiseInvalidPropertyValue();
    int v = static_cast<int>(newValue);
    bool changed = v != value;
    value = v;
    return changed;
}

ValidationMessage InputRefusal(std::string text, std::string caption, MessageIcon icon,
                               InputBox box) {
    ValidationMessage m;
    m.field = box == InputBox::Diameter ? "diameter"
              : box == InputBox::Depth  ? "depth"
                                        : "segments";
    m.message = std::move(text);
    m.caption = std::move(caption);
    m.icon = icon;
    m.box = box;
    return m;
}

namespace {

const char* SecondName(InputMode mode) {
    return mode == InputMode::DiameterDepth ? "Depth" : "f/D";
}

ValidationMessage NotNumeric(const std::string& what, InputBox box) {
    return InputRefusal("Please entered a number for the " + what, "Non-Numeric Entry Detected",
                        MessageIcon::None, box);
}

ValidationMessage TooLarge(const std::string& what, InputBox box) {
    return InputRefusal("Please Don't Exceed 32,766 for the " + what, "Numeric Entry is Too Large",
                        MessageIcon::None, box);
}

std::string RangeText(const Slider& s, const char* which) {
    return "Please enter a value between " + std::to_string(s.min) + " and " +
           std::to_string(s.max) + "." + "\r\n" + "The value you entered was " + which;
}

} // namespace

std::optional<ValidationMessage> ValidateCalculateInputs(const InputTexts& texts, InputMode mode,
                                                         char separator) {
    auto diameter = ParseNumericText(texts.diameter, separator);
    if (!diameter)
        return NotNumeric("Diameter", InputBox::Diameter);
    auto second = ParseNumericText(texts.depth, separator);
    if (!second)
        return NotNumeric(SecondName(mode), InputBox::Depth);
    if (*diameter > kLargestTypedValue)
        return TooLarge("Diameter", InputBox::Diameter);
    if (*second > kLargestTypedValue)
        return TooLarge(SecondName(mode), InputBox::Depth);
    return std::nullopt;
}

bool CalculateOnEnterAllowed(const InputTexts& texts, char separator) {
    bool diameter = IsNumericText(texts.diameter, separator);
    bool depth = IsNumericText(texts.depth, separator);
    return diameter && depth;
}

SegmentBoxOutcome CheckSegmentBox(std::string_view text, const Slider& segments,
                                  int lastSegmentCount, char separator) {
    SegmentBoxOutcome out;
    auto value = ParseNumericText(text, separator);
    if (!value) {
        out.message = InputRefusal("Please Enter a Number in the Number of Segments Textbox",
                                   "Non-Numeric Entry", MessageIcon::None, InputBox::Points);
        return out;
    }
    double n = RoundHalfEven(*value);
    if (std::fmod(n, 2.0) != 0.0) {
        out.message =
            InputRefusal("Please Enter an Even Number of Points", "Odd Number of Segments Entered",
                         MessageIcon::Stop, InputBox::Points);
        return out;
    }
    if (n < segments.min) {
        out.message = InputRefusal(RangeText(segments, "too small"), "Entry Too Small",
                                   MessageIcon::Stop, InputBox::Points);
        out.newText = FormatWhole(lastSegmentCount);
    } else if (n <= segments.max) {
        int half = static_cast<int>(n / 2);
        if (half != segments.value)
            out.newSliderValue = half;
    } else {
        out.message = InputRefusal(RangeText(segments, "too large"), "Entry Too Large",
                                   MessageIcon::Stop, InputBox::Points);
        out.newText = FormatWhole(lastSegmentCount);
    }
    return out;
}

std::string DiameterTextForSlider(const Slider& s) {
    return FormatWhole(s.value);
}
std::string DepthTextForSlider(const Slider& s) {
    return FormatWhole(s.value);
}
std::string PointsTextForSlider(const Slider& s) {
    return FormatWhole(2.0 * s.value);
}

namespace {

// The steps of RunCalculate, raising on failure; `reached` follows them.
void Calculate(CalculateState& state, ParabolaResults& results, char separator,
               CalculateObserver& obs, CalculateStage& reached) {
    InputTexts& texts = state.texts;

    double diameter = static_cast<double>(ToWholeNumber(texts.diameter, separator));
    if (state.sliders.diameter.Set(diameter)) {
        texts.diameter = DiameterTextForSlider(state.sliders.diameter);
        obs.SliderChanged(InputBox::Diameter);
    }
    obs.SliderAccepted(InputBox::Diameter);

    double second;
    if (state.mode == InputMode::DiameterDepth) {
        second = static_cast<double>(ToWholeNumber(texts.depth, separator));
        if (state.sliders.depth.Set(second)) {
            texts.depth = DepthTextForSlider(state.sliders.depth);
            obs.SliderChanged(InputBox::Depth);
        }
        obs.SliderAccepted(InputBox::Depth);
    } else {
        second = ToRealNumber(texts.depth, separator);
    }

    CalculateFocalLength(results.model, diameter, state.mode, second);
    reached = CalculateStage::FocalLength;
    obs.FocalLengthReady(results.model, FormatFixed00(results.model.focalLength, separator));

    double count = static_cast<double>(ToWholeNumber(texts.points, separator));
    const bool segmentsMoved = state.sliders.segments.Set(RoundHalfEven(count / 2.0));
    // The box shows the count the calculation uses, also when the slider
    // held that value already ("15" becomes "16").
    texts.points = PointsTextForSlider(state.sliders.segments);
    if (segmentsMoved)
        obs.SliderChanged(InputBox::Points);
    obs.SliderAccepted(InputBox::Points);
    int segmentCount = 2 * state.sliders.segments.value;
    reached = CalculateStage::Segments;
    obs.SegmentsReady(segmentCount);

    CalculatePoints(results, segmentCount, texts.diameter, texts.depth, separator, reached);
}

} // namespace

CalculateOutcome RunCalculate(CalculateState& state, ParabolaResults& results, char separator,
                              CalculateObserver* observer) {
    CalculateObserver none;
    CalculateOutcome outcome;
    try {
        Calculate(state, results, separator, observer ? *observer : none, outcome.reached);
    } catch (const RuntimeError& e) {
        outcome.error = e;
    } catch (const std::bad_alloc&) {
        outcome.error = RuntimeError(errors::kOutOfMemory, errors::kOutOfMemoryText);
    }
    return outcome;
}

std::optional<ValidationMessage> CalculateFromTexts(CalculateState& state, ParabolaResults& results,
                                                    char separator) {
    if (auto refusal = ValidateCalculateInputs(state.texts, state.mode, separator))
        return refusal;
    CalculateOutcome outcome = RunCalculate(state, results, separator);
    if (outcome.error)
        throw *outcome.error;
    return std::nullopt;
}

} // namespace quorvane
