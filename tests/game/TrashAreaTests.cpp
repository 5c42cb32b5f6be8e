#include "game/TrashArea.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/splines/SplineContainer.h"
#include "tests/game/PlayTestSupport.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using playtest::ChildLog;
using playtest::FramesToReach;
using ::testing::ElementsAre;

// A drop-off area whose throws fly from a root and along a path of their own, outside the
// area, so that a throw can outlive its area.
class TrashAreaTest : public playtest::PlayTest {
  protected:
    void BuildArea(const char* throwRider) {
        area_ = &Create("DropOffArea");
        SceneObject& path = Create("ThrowPath");
        auto& spline = path.AddComponent<engine::SplineContainer>();
        playtest::SetFields(spline, {{"knots", {{0, 3, -3}, {0, 0.5, 0}}}});
        effectRoot_ = &Create("EffectRoot");
        effectRoot_->GetTransform().SetParent(&area_->GetTransform(), false);
        throwRoot_ = &Create("ThrowRoot");
        trashArea_ = &area_->AddComponent<TrashArea>();
        playtest::SetFields(*trashArea_,
                            {{"_effectSpawnRoot", {{"ref", 1}}},
                             {"_effectPrefab", {{"template", playtest::kCrashEffect}}},
                             {"_splineContainer", {{"ref", 2}}},
                             {"_throwEffectPrefab", {{"template", throwRider}}},
                             {"_throwEffectRoot", {{"ref", 3}}}},
                            {{1, effectRoot_}, {2, &spline}, {3, throwRoot_}});
        Frame();
    }

    SceneObject* area_ = nullptr;
    SceneObject* effectRoot_ = nullptr;
    SceneObject* throwRoot_ = nullptr;
    TrashArea* trashArea_ = nullptr;
};

struct ThrowCase {
    const char* rider;
    float duration;
};

class OneThrow : public TrashAreaTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(OneThrow, GivesOneCrashEffectWhenThePassEndsGoneThreeSecondsLater) {
    BuildArea(GetParam().rider);
    trashArea_->EmitThrowEffect();
    ASSERT_EQ(throwRoot_->GetTransform().ChildCount(), 1u);
    const Ref<SceneObject> rider(&throwRoot_->GetTransform().GetChild(0)->Owner());

    // Frame m's update ends the pass (the rider's first update is in frame 1), and the ride
    // sees it in that same frame: the crash effect, then the rider goes at the frame's end.
    // Even a pass that takes no time keeps its rider until the frame after the throw.
    const int passEnds = FramesToReach(GetParam().duration, 0.02f);
    const int effectGoes = passEnds + FramesToReach(3.0f, 0.02f);
    ChildLog effects(effectRoot_->GetTransform());
    Ref<SceneObject> effect;
    for (int frame = 1; frame <= effectGoes + 2; ++frame) {
        Frame();
        effects.Scan(frame);
        if (frame == passEnds) {
            ASSERT_EQ(effectRoot_->GetTransform().ChildCount(), 1u);
            effect = &effectRoot_->GetTransform().GetChild(0)->Owner();
        }
        EXPECT_EQ(rider.Get() != nullptr, frame < passEnds) << "frame " << frame;
        if (frame >= passEnds) {
            EXPECT_EQ(effect.Get() != nullptr, frame < effectGoes) << "frame " << frame;
        }
    }
    EXPECT_THAT(effects.Frames(), ElementsAre(passEnds));
    ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Riders, OneThrow,
                         ::testing::Values(ThrowCase{playtest::kThrowRider, 0.3f},
                                           ThrowCase{playtest::kInstantRider, 0.0f}));

TEST_F(TrashAreaTest, AThrowWhoseAreaWentEndsWithoutACrashEffect) {
    BuildArea(playtest::kThrowRider);
    trashArea_->EmitThrowEffect();
    const Ref<SceneObject> rider(&throwRoot_->GetTransform().GetChild(0)->Owner());
    Frame();
    engine::Destroy(area_);
    Frames(40);
    EXPECT_EQ(rider.Get(), nullptr);
    EXPECT_EQ(throwRoot_->GetTransform().ChildCount(), 0u);
    ExpectNoErrors();
}

TEST_F(TrashAreaTest, ACrashEffectGoesWithItsAreaWhenTheAreaGoesFirst) {
    BuildArea(playtest::kInstantRider);
    trashArea_->EmitCrashEffect();
    const Ref<SceneObject> effect(&effectRoot_->GetTransform().GetChild(0)->Owner());
    Frame();
    engine::Destroy(area_);
    Frame();
    EXPECT_EQ(effect.Get(), nullptr);
    Frames(FramesToReach(3.0f, 0.02f));
    ExpectNoErrors();
}

}  // namespace
