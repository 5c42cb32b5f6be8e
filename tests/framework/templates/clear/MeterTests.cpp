/*
 * Checks how a meter turns a value from 0 to 1 into the position of its needle across the
 * background. Each test builds a small meter from JSON through Make, which also remembers the
 * needle's transform for Needle to read, so Make has to come first.
 */
#include "framework/templates/clear/Meter.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "ClearScreenTest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

using OrvFramework::Fw::Meter;

class MeterNeedle : public cleartest::ClearScreenTest {
  protected:
    Meter& Make(nlohmann::json meterFields = nlohmann::json::object()) {
        const auto roots = Build(nlohmann::json::array({MeterObject(std::move(meterFields))}));
        needle_ = &roots[0]->GetTransform().Children()[0]->Owner().GetTransform();
        return *roots[0]->GetComponent<Meter>();
    }

    engine::Vector3 Needle() const { return needle_->LocalPosition(); }

    engine::Transform* needle_ = nullptr;
};

// One case: the value passed in, the value kept after clamping, and the needle's x, which is
// (stored - 0.5) x 200. For 0.25 that is -50.
struct Placement {
    float value;
    float stored;
    float needleX;
};

TEST_F(MeterNeedle, ClampsTheValueAndMovesOnlyTheNeedlesX) {
    Meter& meter = Make();
    EXPECT_FLOAT_EQ(meter.BackgroundWidth(), kWidth);
    for (const Placement& c : {Placement{1.7f, 1.0f, 100.0f}, Placement{-1.0f, 0.0f, -100.0f},
                               Placement{0.5f, 0.5f, 0.0f}, Placement{0.25f, 0.25f, -50.0f},
                               Placement{1.0f, 1.0f, 100.0f}, Placement{0.0f, 0.0f, -100.0f},
                               Placement{std::numeric_limits<float>::quiet_NaN(), 0.0f, -100.0f}}) {
        SCOPED_TRACE(c.value);
        // NaN is stored as 0 and puts the needle at the left end, like any value below the range.
        meter.SetValue(c.value);
        EXPECT_FLOAT_EQ(meter.Value(), c.stored);
        EXPECT_FLOAT_EQ(Needle().x, c.needleX);
        EXPECT_FLOAT_EQ(Needle().y, 12.0f);
        EXPECT_FLOAT_EQ(Needle().z, 3.0f);
    }
}

TEST_F(MeterNeedle, TheFilesValueWaitsForTheFirstSetAndTheWidthIsTheOneAtCreation) {
    Meter& meter = Make({{"_value", 0.8f}});
    Frames(2);
    EXPECT_FLOAT_EQ(meter.Value(), 0.8f);
    // A value of 0.8 would put the needle at 60, but loading it from the file leaves the needle
    // where the file placed it.
    EXPECT_FLOAT_EQ(Needle().x, 0.0f) << "no update of its own moves the needle";

    meter.Owner().GetComponent<engine::RectTransform>()->SetSizeDelta({400, 40});
    // With the new width of 400 the needle would go to 200; it stops at 100 because half of the
    // original 200 is still used.
    meter.SetValue(1.0f);
    EXPECT_FLOAT_EQ(Needle().x, 100.0f) << "measured when created";
}

}  // namespace
