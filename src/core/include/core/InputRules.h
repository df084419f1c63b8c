// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules that turn the three typed texts of the main window into the
// calculation's inputs: the checks and their messages, the sliders that
// mirror the boxes, and the box texts the sliders rewrite. The main window
// and the command line tool both run the Calculate action through here.
#include <optional>
#include <string>
#include <string_view>

#include "core/Parabola.h"
#include "core/Refusal.h"
#include "core/RuntimeError.h"

namespace quorvane {

enum class InputBox { Diameter, Depth, Points };
enum class MessageIcon { None, Stop };

// A refusal of the main window's inputs, the program's one refusal (its
// field: "diameter", "depth" or "segments"; its message) with what the main
// window's message box shows besides: the caption, the icon, and the box
// that gets the focus after OK with its whole text selected (segment box:
// text stays).
struct ValidationMessage : Refusal {
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    InputBox box = InputBox::Diameter;
};

// The message `text` about `box`, shown under `caption` with `icon`.
ValidationMessage InputRefusal(std::string text, std::string caption, MessageIcon icon,
                               InputBox box);

// A horizontal slider's range and value. Setting a value outside the range
// raises the invalid-property-value error and changes nothing.
struct Slider {
    int min = 1;
    int max = 1;
    int value = 1;
    // Returns true when the value changed.
    bool Set(double newValue);
};

// The three sliders of a fresh window: diameter and depth 1..32766 at 4,
// segments (half the count) 1..1000 at 8.
struct InputSliders {
    Slider diameter{1, 32766, 4};
    Slider depth{1, 32766, 4};
    Slider segments{1, 1000, 8};
};

struct InputTexts {
    std::string diameter;
    std::string depth; // the f/D in DiameterFocalRatio mode
    std::string points = "16";
};

// Everything the Calculate action reads and rewrites.
struct CalculateState {
    InputTexts texts;
    InputSliders sliders;
    InputMode mode = InputMode::DiameterDepth;
};

inline constexpr double kLargestTypedValue = 32766;

// The longest text an input box takes, in characters: far more than any real
// number needs, and small enough that every figure made from it stays cheap.
inline constexpr int kMaxInputTextLength = 255;

// The checks made when Calculate starts; nullopt lets the action go on.
std::optional<ValidationMessage> ValidateCalculateInputs(const InputTexts& texts, InputMode mode,
                                                         char separator);

// Enter in the diameter or depth box calculates only when both are numeric.
bool CalculateOnEnterAllowed(const InputTexts& texts, char separator);

// The segment box losing the focus.
struct SegmentBoxOutcome {
    std::optional<ValidationMessage> message;
    std::optional<std::string> newText; // the box's text is put back
    std::optional<int> newSliderValue;  // the segment slider takes this value
};
SegmentBoxOutcome CheckSegmentBox(std::string_view text, const Slider& segments,
                                  int lastSegmentCount, char separator);

// The box text a slider's change event writes.
std::string DiameterTextForSlider(const Slider& s);
std::string DepthTextForSlider(const Slider& s);
std::string PointsTextForSlider(const Slider& s);

// Hooks through which the window follows the Calculate action.
class CalculateObserver {
public:
    virtual ~CalculateObserver() = default;
    // A slider took a new value; its box text has been rewritten already.
    virtual void SliderChanged(InputBox /*which*/) {}
    // A slider took the value it was given, changed or not (after
    // SliderChanged when it changed). For the segment slider the box text
    // now reads twice its value, whatever it read before.
    virtual void SliderAccepted(InputBox /*which*/) {}
    // The focal length is known; `focalText` is its "0.00" form.
    virtual void FocalLengthReady(const ParabolaModel& /*model*/,
                                  const std::string& /*focalText*/) {}
    // The segment slider holds its value; the points are computed next.
    virtual void SegmentsReady(int /*segmentCount*/) {}
};

// How far RunCalculate got and, when it stopped short, the failure.
struct CalculateOutcome {
    CalculateStage reached = CalculateStage::NotStarted;
    std::optional<RuntimeError> error; // an exhausted memory is error 7
    bool Completed() const { return !error; }
};

// The Calculate action after validation: rounds the inputs, sets the sliders
// (rewriting the boxes as their change events do while a calculation runs),
// runs both stages of the calculation. The state and the results keep what
// was set up to the failure, if there is one.
CalculateOutcome RunCalculate(CalculateState& state, ParabolaResults& results, char separator,
                              CalculateObserver* observer = nullptr);

// The whole action for a freshly opened window with these texts, as the
// command line tool runs it: validation first (a refusal is returned), then
// RunCalculate (a failure raises its RuntimeError).
std::optional<ValidationMessage> CalculateFromTexts(CalculateState& state, ParabolaResults& results,
                                                    char separator);

} // namespace quorvane
