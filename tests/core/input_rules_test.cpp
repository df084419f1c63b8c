// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/InputRules.h"
#include "core/RuntimeError.h"

using namespace quorvane;

TEST(InputRules, ValidationMessagesInOrder) {
    struct Case {
        const char* diameter;
        const char* depth;
        InputMode mode;
        const char* text; // nullptr: accepted
        const char* caption;
        InputBox box;
    };
    const auto dd = InputMode::DiameterDepth;
    const auto fd = InputMode::DiameterFocalRatio;
    const Case cases[] = {
        {"", "10", dd, "Please entered a number for the Diameter", "Non-Numeric Entry Detected",
         InputBox::Diameter},
        {"abc", "xyz", dd, "Please entered a number for the Diameter", "Non-Numeric Entry Detected",
         InputBox::Diameter},
        {"100", "xyz", dd, "Please entered a number for the Depth", "Non-Numeric Entry Detected",
         InputBox::Depth},
        {"100", "", fd, "Please entered a number for the f/D", "Non-Numeric Entry Detected",
         InputBox::Depth},
        {"40000", "10", dd, "Please Don't Exceed 32,766 for the Diameter",
         "Numeric Entry is Too Large", InputBox::Diameter},
        {"32766.4", "10", dd, "Please Don't Exceed 32,766 for the Diameter",
         "Numeric Entry is Too Large", InputBox::Diameter},
        {"100", "32767", fd, "Please Don't Exceed 32,766 for the f/D", "Numeric Entry is Too Large",
         InputBox::Depth},
        {"100", "32767", dd, "Please Don't Exceed 32,766 for the Depth",
         "Numeric Entry is Too Large", InputBox::Depth},
        {"32766", "32766", dd, nullptr, nullptr, InputBox::Diameter},
        {"0", "-5", dd, nullptr, nullptr, InputBox::Diameter}, // no lower bound here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " / " + c.depth);
        auto m = ValidateCalculateInputs({c.diameter, c.depth, "16"}, c.mode, '.');
        ASSERT_EQ(m.has_value(), c.text != nullptr);
        if (!m)
            continue;
        EXPECT_EQ(m->message, c.text);
        EXPECT_EQ(m->caption, c.caption);
        EXPECT_EQ(m->icon, MessageIcon::None);
        EXPECT_EQ(m->box, c.box);
    }
}

TEST(InputRules, SegmentBoxLosingFocus) {
    struct Case {
        const char* text;
        int lastCount;
        const char* message; // nullptr for none
        const char* caption;
        MessageIcon icon;
        std::optional<std::string> newText;
        std::optional<int> slider;
    };
    const auto none = MessageIcon::None;
    const auto stop = MessageIcon::Stop;
    const char* const kSegmentsNumber = "Please Enter a Number in the Number of Segments Textbox";
    const char* const kEven = "Please Enter an Even Number of Points";
    const char* const kOdd = "Odd Number of Segments Entered";
    const char* const kTooSmall =
        "Please enter a value between 1 and 1000.\r\nThe value you entered was too small";
    const char* const kTooLarge =
        "Please enter a value between 1 and 1000.\r\nThe value you entered was too large";
    const Case cases[] = {
        {"abc", 16, kSegmentsNumber, "Non-Numeric Entry", none, {}, {}},
        {"17", 16, kEven, kOdd, stop, {}, {}},
        {"16.6", 16, kEven, kOdd, stop, {}, {}},
        {"-3", 16, kEven, kOdd, stop, {}, {}},
        {"0", 0, kTooSmall, "Entry Too Small", stop, std::string("0"), {}},
        {"-4", 16, kTooSmall, "Entry Too Small", stop, std::string("16"), {}},
        {"1002", 16, kTooLarge, "Entry Too Large", stop, std::string("16"), {}},
        {"40", 16, nullptr, nullptr, none, {}, 20},
        {"16", 16, nullptr, nullptr, none, {}, {}}, // the slider already holds 8
        {"1000", 16, nullptr, nullptr, none, {}, 500},
    };
    Slider segments{1, 1000, 8};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto out = CheckSegmentBox(c.text, segments, c.lastCount, '.');
        ASSERT_EQ(out.message.has_value(), c.message != nullptr);
        if (out.message) {
            EXPECT_EQ(out.message->message, c.message);
            EXPECT_EQ(out.message->field, "segments");
            EXPECT_EQ(out.message->caption, c.caption);
            EXPECT_EQ(out.message->icon, c.icon);
        }
        EXPECT_EQ(out.newText, c.newText);
        EXPECT_EQ(out.newSliderValue, c.slider);
    }
}

TEST(InputRules, CalculateRoundsAndRewritesTheBoxes) {
    struct Case {
        const char* diameter;
        const char* points;
        int diameterSliderBefore;
        int segmentSliderBefore;
        const char* diameterAfter;
        const char* pointsAfter;
        double diameterValue;
        int segments;
    };
    const Case cases[] = {
        {"100.5", "16", 4, 1, "100", "16", 100, 16},
        {"101.5", "16", 4, 1, "102", "16", 102, 16},
        {"100.4", "16", 100, 1, "100.4", "16", 100,
         16},                                      // the slider held the value: the text stays
        {"100", "15", 4, 1, "100", "16", 100, 16}, // 7.5 goes to the even neighbour
        {"100", "13", 4, 1, "100", "12", 100, 12},
        {"100", "17", 4, 1, "100", "16", 100, 16}, // 8.5 goes to 8
        // The segment slider held 8 already: the box still shows the count used.
        {"100.4", "15", 8, 8, "100", "16", 100, 16},
        {"100", "16.0", 4, 8, "100", "16", 100, 16},
        {"100", " 40 ", 4, 20, "100", "40", 100, 40},
        {"100", "16", 4, 8, "100", "16", 100, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " " + c.points);
        CalculateState st;
        st.texts = {c.diameter, "10", c.points};
        st.sliders.diameter.value = c.diameterSliderBefore;
        st.sliders.segments.value = c.segmentSliderBefore;
        ParabolaResults r;
        ASSERT_FALSE(CalculateFromTexts(st, r, '.').has_value());
        EXPECT_EQ(st.texts.diameter, c.diameterAfter);
        EXPECT_EQ(st.texts.points, c.pointsAfter);
        EXPECT_EQ(r.model.segmentCount, c.segments);
        EXPECT_EQ(r.model.diameter, c.diameterValue);
    }
}

TEST(InputRules, SliderRangesAreFailures) {
    struct Case {
        const char* diameter;
        const char* depth;
        InputMode mode;
        const char* points;
        int number;
        bool focalShown;
    };
    const Case cases[] = {
        {"0.3", "10", InputMode::DiameterDepth, "16", errors::kInvalidPropertyValue, false},
        {"-5", "10", InputMode::DiameterDepth, "16", errors::kInvalidPropertyValue, false},
        {"100", "0", InputMode::DiameterDepth, "16", errors::kInvalidPropertyValue, false},
        {"100", "0", InputMode::DiameterFocalRatio, "16", errors::kDivisionByZero, false},
        {"100", "10", InputMode::DiameterDepth, "0", errors::kInvalidPropertyValue, true},
        {"100", "10", InputMode::DiameterDepth, "2002", errors::kInvalidPropertyValue, true},
        {"100", "10", InputMode::DiameterDepth, "many", errors::kTypeMismatch, true},
        {"-1e300", "10", InputMode::DiameterDepth, "16", errors::kOverflow, false},
    };
    struct Watch : CalculateObserver {
        bool focal = false;
        void FocalLengthReady(const ParabolaModel&, const std::string&) override { focal = true; }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " " + c.depth + " " + c.points);
        CalculateState st;
        st.mode = c.mode;
        st.texts = {c.diameter, c.depth, c.points};
        ParabolaResults r;
        Watch w;
        const CalculateOutcome out = RunCalculate(st, r, '.', &w);
        ASSERT_FALSE(out.Completed());
        EXPECT_EQ(out.error->Number(), c.number);
        EXPECT_EQ(w.focal, c.focalShown);
        EXPECT_EQ(out.reached,
                  c.focalShown ? CalculateStage::FocalLength : CalculateStage::NotStarted);
        EXPECT_EQ(r.model.segmentCount, 0);
    }
}

// How far a calculation got decides what the window draws; the figures of
// the stages it did not reach keep the previous calculation's values.
TEST(InputRules, OutcomeTellsTheStageReached) {
    struct Case {
        const char* diameter;
        const char* depth;
        InputMode mode;
        CalculateStage reached;
        int number; // 0: completed
    };
    const Case cases[] = {
        {"100", "10", InputMode::DiameterDepth, CalculateStage::Complete, 0},
        {"100", "1E-9", InputMode::DiameterFocalRatio, CalculateStage::Table,
         errors::kInvalidArgument}, // a report row wider than its column
        {"100", "0", InputMode::DiameterFocalRatio, CalculateStage::NotStarted,
         errors::kDivisionByZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " " + c.depth);
        ParabolaResults r;
        CalculateState first;
        first.texts = {"48", "12", "16"};
        ASSERT_TRUE(RunCalculate(first, r, '.').Completed());
        const double oldVolume = r.model.volume;
        const size_t oldRows = r.table.size();

        CalculateState st;
        st.mode = c.mode;
        st.texts = {c.diameter, c.depth, "16"};
        const CalculateOutcome out = RunCalculate(st, r, '.');
        EXPECT_EQ(out.reached, c.reached);
        EXPECT_EQ(out.Completed(), c.number == 0);
        EXPECT_EQ(out.error ? out.error->Number() : 0, c.number);
        if (c.reached < CalculateStage::Volume) {
            EXPECT_EQ(r.model.volume, oldVolume);
        }
        if (c.reached < CalculateStage::Table) {
            EXPECT_EQ(r.table.size(), oldRows);
        }
    }
}

TEST(InputRules, FocalRatioModeLeavesTheDepthSliderAlone) {
    CalculateState st;
    st.mode = InputMode::DiameterFocalRatio;
    st.texts = {"120", "0.45", "16"};
    ParabolaResults r;
    ASSERT_FALSE(CalculateFromTexts(st, r, '.').has_value());
    EXPECT_EQ(st.sliders.depth.value, 4);
    EXPECT_EQ(st.texts.depth, "0.45");
    EXPECT_DOUBLE_EQ(r.model.focalLength, 54);
}

TEST(InputRules, EnterNeedsBothBoxesNumeric) {
    EXPECT_TRUE(CalculateOnEnterAllowed({"100", "10", ""}, '.'));
    EXPECT_FALSE(CalculateOnEnterAllowed({"100", "", "16"}, '.'));
    EXPECT_FALSE(CalculateOnEnterAllowed({"x", "10", "16"}, '.'));
    EXPECT_TRUE(CalculateOnEnterAllowed({"100,5", "1", "16"}, ','));
}
