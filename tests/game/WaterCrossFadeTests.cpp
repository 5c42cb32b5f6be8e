/*
 * Checks that setting a cross-fade rate writes the rate to the first material and one minus the
 * rate to the second, with either of them absent or lacking the blend property. Each case builds a
 * component by hand, sets the rate once and reads everything back without running a frame.
 */
#include "game/WaterCrossFade.h"

#include <memory>

#include <gtest/gtest.h>

#include "tests/game/PlayTestSupport.h"

namespace {

using engine::Material;

std::shared_ptr<Material> WaterMaterial(float blend) {
    auto material = std::make_shared<Material>("Game/Water");
    // The tests pass 0.5, which differs from both 0.25 and 0.75, so a write that was skipped on
    // the first material would show.
    material->SetFloat(WaterCrossFade::kBlendPropertyA, blend);
    return material;
}

struct FadeCase {
    const char* name;
    bool materialA;
    bool materialB;
    bool bHasBlend;
    // The -1 is a placeholder that is never compared, since the checks below are skipped for a
    // material that is absent.
    float expectedA;  // -1: no material
    float expectedB;
};

class CrossFadeRate : public playtest::PlayTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(CrossFadeRate, WritesTheRateAndItsComplementAtOnceSkippingWhatIsMissing) {
    const FadeCase& c = GetParam();
    auto& fade = Create("Water").AddComponent<WaterCrossFade>();
    if (c.materialA) {
        fade._MaterialA = WaterMaterial(0.5f);
    }
    if (c.materialB) {
        fade._MaterialB = c.bHasBlend ? WaterMaterial(0.5f) : std::make_shared<Material>("Rock");
    }

    fade.SetRate(0.25f);
    // The component keeps the rate whichever materials are there.
    EXPECT_FLOAT_EQ(fade.rate(), 0.25f);
    if (c.materialA) {
        EXPECT_FLOAT_EQ(fade._MaterialA->GetFloat(WaterCrossFade::kBlendPropertyA), c.expectedA);
    }
    if (c.materialB) {
        EXPECT_FLOAT_EQ(fade._MaterialB->GetFloat(WaterCrossFade::kBlendPropertyB), c.expectedB);
        EXPECT_EQ(fade._MaterialB->HasProperty(WaterCrossFade::kBlendPropertyB), c.bHasBlend);
    }
    // A missing material or property is a normal setup here, passed over without a log line.
    EXPECT_EQ(log_.Lines().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Materials, CrossFadeRate,
    ::testing::Values(FadeCase{"Both", true, true, true, 0.25f, 0.75f},
                      FadeCase{"SecondMissing", true, false, false, 0.25f, -1},
                      FadeCase{"FirstMissing", false, true, true, -1, 0.75f},
                      // Not given a blend property it lacks: it reads as 0 and stays without one.
                      FadeCase{"SecondWithoutTheProperty", true, true, false, 0.25f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
