// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The requests for petals and ribs: checked in one order, the first field
// at fault refused with its name, the calculation's own refusals returned
// (never thrown), and a length typed in another unit taken at its length.
#include <gtest/gtest.h>

#include <string>

#include "templates/TemplateRequest.h"

namespace quorvane::templates {
namespace {

constexpr LengthUnit kMm = LengthUnit::Millimetre;

PetalRequest Petals() {
    PetalRequest r;
    r.dish.mode = InputMode::DiameterFocalRatio;
    r.dish.diameter = {1000, kMm};
    r.dish.focalRatio = 0.4;
    return r;
}

TEST(TemplateRequest, TheFirstFieldAtFaultIsRefused) {
    struct Case {
        const char* why;
        void (*spoil)(PetalRequest&);
        const char* field;
    };
    const Case cases[] = {
        {"dish before paper",
         [](PetalRequest& r) {
             r.dish.diameter.value = 1e9;
             r.paper.margin.value = 1e9;
         },
         "diameter"},
        {"paper before hub",
         [](PetalRequest& r) {
             r.paper.overlap.value = 1e9;
             r.hub.value = 1e9;
         },
         "overlap"},
        {"hub before allowance",
         [](PetalRequest& r) {
             r.hub.value = 1e9;
             r.allowance.value = 1e9;
         },
         "hub"},
        {"the calculation's own", [](PetalRequest& r) { r.count = 2; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PetalRequest r = Petals();
        c.spoil(r);
        const auto out = MakePetals(r);
        ASSERT_TRUE(out.Refused());
        EXPECT_EQ(out.Why().field, c.field);
        EXPECT_FALSE(out.Why().message.empty());
    }
    EXPECT_FALSE(MakePetals(Petals()).Refused());
}

// A rib in inches with its thickness typed in millimetres is the rib with
// that thickness in inches.
TEST(TemplateRequest, ALengthInAnotherUnitIsTakenAtItsLength) {
    RibRequest inches;
    inches.dish.mode = InputMode::DiameterFocalRatio;
    inches.dish.diameter = {40, LengthUnit::Inch};
    inches.dish.focalRatio = 0.4;
    inches.unit = LengthUnit::Inch;
    inches.thickness = {2.54, kMm};
    const auto rib = MakeRib(inches);
    ASSERT_FALSE(rib.Refused()) << rib.Why().message;
    EXPECT_DOUBLE_EQ(rib->rib.options.thickness, 0.1);
    inches.segments = 15.5;
    ASSERT_TRUE(MakeRib(inches).Refused());
    EXPECT_EQ(MakeRib(inches).Why().field, "segments");
}

} // namespace
} // namespace quorvane::templates
