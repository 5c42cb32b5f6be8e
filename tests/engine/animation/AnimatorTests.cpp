/*
 * Runs animators frame by frame and checks where playback stands and what reaches the animated
 * object. The fixture loads one clip, two seconds long, and most tests attach it to a new object,
 * advance game time in quarter-second frames and compare the result with the clip sampled at the
 * expected time or with known values. Others cover where the animated colour goes, playing without
 * a clip, and animators that come from a scene file.
 */
#include "engine/animation/Animator.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/AnimationRegistration.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Vector3;

class AnimatorTest : public testsupport::EngineTest {
  protected:
    AnimatorTest() {
        engine::AssetDatabase::SetRoot(std::string(ORV_TEST_FIXTURES_DIR) +
                                       "/engine/animation/fixtures");
        // The root must be set first, since the clip's address is looked up beneath it.
        slide_ = engine::Assets::Load<AnimationClip>("animations/Slide.anim.json");
    }

    // Play() comes last because it needs a clip: without one it logs an error and plays nothing.
    Animator& AddAnimator(engine::SceneObject& object, bool loop, float speed) {
        auto& animator = object.AddComponent<Animator>();
        animator.SetLoop(loop);
        animator.SetSpeed(speed);
        animator.SetClip(slide_);
        animator.Play();
        return animator;
    }

    std::shared_ptr<AnimationClip> slide_;
};

// The expected time is frames * 0.25 * speed, then wrapped or held at the clip's length of 2. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct PlaybackCase {
    const char* name;
    bool loop;
    float speed;
    int frames;  // of 0.25 s
    float time;
    bool playing;
};

class AnimatorPlayback : public AnimatorTest, public ::testing::WithParamInterface<PlaybackCase> {};

TEST_P(AnimatorPlayback, MovesTheClipOnByGameTimeTimesSpeed) {
    const PlaybackCase& c = GetParam();
    engine::SceneObject& object = Create("Animated");
    Animator& animator = AddAnimator(object, c.loop, c.speed);
    Frames(c.frames, 0.25f);
    EXPECT_NEAR(animator.PlaybackTime(), c.time, 1e-5f);
    EXPECT_EQ(animator.IsPlaying(), c.playing);
    EXPECT_NEAR(
        glm::distance(object.GetTransform().LocalPosition(), *slide_->Sample(c.time).localPosition),
        0.0f, 1e-5f)
        << "the pose is the clip's at that time";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorPlayback,
    ::testing::Values(PlaybackCase{"LoopPlaysThrough", true, 1.0f, 6, 1.5f, true},
                      PlaybackCase{"LoopWrapsPastTheEnd", true, 1.0f, 10, 0.5f, true},
                      PlaybackCase{"LoopAtExactlyTheEndStartsOver", true, 1.0f, 8, 0.0f, true},
                      PlaybackCase{"OnceStopsAtTheEnd", false, 1.0f, 10, 2.0f, false},
                      PlaybackCase{"OnceStillPlayingBeforeTheEnd", false, 1.0f, 7, 1.75f, true},
                      PlaybackCase{"SpeedZeroHoldsTheStart", true, 0.0f, 5, 0.0f, true},
                      PlaybackCase{"SpeedTwoGoesTwiceAsFast", false, 2.0f, 3, 1.5f, true},
                      PlaybackCase{"SpeedTwoReachesTheEndSooner", false, 2.0f, 4, 2.0f, false},
                      PlaybackCase{"BackwardsLoopWrapsToTheEnd", true, -1.0f, 2, 1.5f, true},
                      PlaybackCase{"EndlessSpeedHolds", true,
                                   std::numeric_limits<float>::infinity(), 3, 0.0f, true},
                      PlaybackCase{"NotANumberSpeedHolds", false,
                                   std::numeric_limits<float>::quiet_NaN(), 3, 0.0f, true}),
    [](const ::testing::TestParamInfo<PlaybackCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(AnimatorTest, SpeedTimeScaleStopAndJumpsChangeWhereTheClipIs) {
    engine::SceneObject& object = Create("Animated");
    Animator& animator = AddAnimator(object, false, 0.2f);
    // Five frames at speed 0.2 add 5 * 0.25 * 0.2 = 0.25. The checks below build on one another,
    // so a change to one step shifts the times expected after it.
    Frames(5, 0.25f);
    EXPECT_NEAR(animator.PlaybackTime(), 0.25f, 1e-5f);
    animator.SetSpeed(1.0f);
    Frames(2, 0.25f);
    EXPECT_NEAR(animator.PlaybackTime(), 0.75f, 1e-5f);
    engine::Time::SetTimeScale(0.5f);
    Frames(2, 0.25f);
    EXPECT_NEAR(animator.PlaybackTime(), 1.0f, 1e-5f) << "game time, not real time";
    animator.Stop();
    Frames(2, 0.25f);
    EXPECT_NEAR(animator.PlaybackTime(), 1.0f, 1e-5f);
    // Playback goes on from where it stopped, and the time scale of 0.5 still applies: 1.0 + 0.25
    // * 0.5 = 1.125.
    animator.Resume();
    Frame(0.25f);
    EXPECT_NEAR(animator.PlaybackTime(), 1.125f, 1e-5f);

    // No frame runs between the jump and the checks, so the setter itself has to clamp the time to
    // the clip's end and apply the pose.
    animator.SetPlaybackTime(9.0f);
    EXPECT_FLOAT_EQ(animator.PlaybackTime(), 2.0f) << "within the clip";
    EXPECT_NEAR(glm::distance(object.GetTransform().LocalPosition(), Vector3(2, 0, 0)), 0.0f, 1e-5f)
        << "the pose shows at once";
}

TEST_F(AnimatorTest, AMeshColourGoesToTheRenderersOwnMaterialOnly) {
    auto shared = engine::Assets::Load<engine::Material>("materials/Tinted.material.json");
    ASSERT_NE(shared, nullptr);
    engine::SceneObject& animated = Create("Animated");
    auto& renderer = animated.AddComponent<engine::MeshRenderer>();
    // Both renderers share one material, so a colour written to it would show on the other object
    // too.
    renderer.SetSharedMaterial(shared);
    auto& other = Create("Other").AddComponent<engine::MeshRenderer>();
    other.SetSharedMaterial(shared);

    AddAnimator(animated, false, 1.0f);
    Frames(2, 0.25f);
    ASSERT_TRUE(renderer.HasOwnMaterial());
    // Half a second into the clip the colour is a quarter of the way from its first key to its
    // last, so red has gone from 1 to 0.75 and alpha from 0 to 0.25.
    const engine::Color shown = renderer.OwnMaterial()->GetColor("_Tint");
    EXPECT_NEAR(shown.r, 0.75f, 1e-5f);
    EXPECT_NEAR(shown.a, 0.25f, 1e-5f);
    EXPECT_EQ(shared->GetColor("_Tint"), engine::Color::White()) << "the shared one is untouched";
    EXPECT_EQ(other.SharedMaterial(), shared);
    EXPECT_FALSE(other.HasOwnMaterial());
}

TEST_F(AnimatorTest, AnImageOnTheObjectTakesTheColourItself) {
    engine::SceneObject& animated = Create("Animated");
    auto& image = animated.AddComponent<engine::Image>();
    AddAnimator(animated, false, 1.0f);
    // Four frames reach 1.0 s, the middle of the colour's run, where red and blue are both 0.5.
    Frames(4, 0.25f);
    EXPECT_NEAR(image.GetColor().r, 0.5f, 1e-5f);
    EXPECT_NEAR(image.GetColor().b, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, PlayWithoutAClipWritesOneErrorLineAndPlaysNothing) {
    // The capture starts before the component is added, so an error written while it awakes would
    // be counted.
    engine::LogCapture capture;
    auto& animator = Create("Empty").AddComponent<Animator>();
    EXPECT_EQ(capture.ErrorCount(), 0) << "playing on awake without a clip is quiet";
    animator.Play();
    EXPECT_FALSE(animator.IsPlaying());
    // Fatal because the next line reads the first error, which must exist.
    ASSERT_EQ(capture.ErrorCount(), 1);
    EXPECT_EQ(capture.Errors()[0].context, "Empty");
}

TEST_F(AnimatorTest, SceneFilesHoldAnimatorsWithTheirClips) {
    // The component types are registered before the scene loads, so that the loader can create
    // them from the file.
    engine::RegisterRenderComponents();
    engine::RegisterAnimationComponents();
    engine::Scene* scene = engine::AssetDatabase::LoadSceneNow("Animated");
    ASSERT_NE(scene, nullptr);
    // Gives a pointer to an object the scene still owns, or null when no object has the name.
    const auto find = [&](std::string_view name) -> engine::SceneObject* {
        for (const auto& object : scene->Objects()) {
            if (object->Name() == name) {
                return object.get();
            }
        }
        return nullptr;
    };
    engine::SceneObject* slider = find("Slider");
    engine::SceneObject* still = find("Still");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(still, nullptr);
    Animator* sliding = slider->GetComponent<Animator>();
    Animator* spinning = still->GetComponent<Animator>();
    ASSERT_NE(sliding, nullptr);
    ASSERT_NE(spinning, nullptr);
    // Compares pointers, not contents: the scene must get the very clip the fixture loaded
    // earlier.
    EXPECT_EQ(sliding->Clip(), slide_) << "one shared clip per address";
    EXPECT_FLOAT_EQ(sliding->Speed(), 0.5f);
    EXPECT_FALSE(sliding->Loop());
    EXPECT_FALSE(spinning->IsPlaying());

    // Eight frames at speed 0.5 bring the slider to 1.0 s, where the clip's position is (2, 4, 0).
    // The same frames must leave the animator that is not playing at 0.
    Frames(8, 0.25f);
    EXPECT_NEAR(sliding->PlaybackTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(slider->GetTransform().LocalPosition(), Vector3(2, 4, 0)), 0.0f,
                1e-5f);
    EXPECT_FLOAT_EQ(spinning->PlaybackTime(), 0.0f);
}

}  // namespace
