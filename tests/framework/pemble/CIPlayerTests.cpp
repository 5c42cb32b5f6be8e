/*
 * Runs a logo player over a small scene of real engine components and checks the cover's alpha,
 * the animation speed, the sound and the end callback at chosen clock values. The fixture's Build
 * wires the scene and must come first, since its pointers are null until then. A test then
 * normally calls WithEndCounter before the first Advance, because a player that steps without a
 * callback finishes for good. Advance takes the time passed since the last step, so tests choose
 * exact timer values; one test goes through engine frames instead.
 */
#include "framework/pemble/CIPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/EngineRegistration.h"
#include "support/EngineTest.h"

namespace {

using Pemble::CorporateIdentity::CIPlayer;

std::shared_ptr<const engine::AudioClip> LogoSound() {
    constexpr int kRate = 8000;
    // 16000 samples of one channel at 8000 per second make a clip of two seconds. A failed
    // creation is reported but does not stop here, so the clip is returned either way.
    auto result =
        engine::AudioClip::FromSamples("Logo", kRate, 1, std::vector<float>(kRate * 2, 0.25f));
    EXPECT_TRUE(result) << result.error;
    return result.clip;
}

// A logo scene in small: the camera, the cover, an animation root with an animator and a
// particle system (and a switched-off child whose animator the player must leave alone), and
// the player with its logo sound, created as a scene load creates it.
class LogoPlayer : public testsupport::EngineTest {
  protected:
    LogoPlayer() {
        engine::RegisterEngineComponents();
        engine::AudioSystem::Instance().StartDevice({});
    }

    // Returns with the player's creation work done: tests read the cover, the speeds and the field
    // of view straight after it, without a step. It can be called again in one test; the pointers
    // then lead to the newest scene, while ends_ keeps its count.
    CIPlayer& Build(float sceneEndTime = 3.0f) {
        camera_ = &Create("Camera").AddComponent<engine::Camera>();
        cover_ = &Create("Cover").AddComponent<engine::MeshRenderer>();
        engine::SceneObject& root = Create("Logo");
        animator_ = &root.AddComponent<engine::Animator>();
        engine::SceneObject& sparks = Create("Sparks");
        sparks.GetTransform().SetParent(&root.GetTransform());
        particles_ = &sparks.AddComponent<engine::ParticleSystem>();
        engine::SceneObject& hidden = Create("Hidden");
        hidden.GetTransform().SetParent(&root.GetTransform());
        // Switched off before the animator is added, yet placed under the animation root, so only
        // its inactive state can keep it from being gathered.
        hidden.SetActive(false);
        hiddenAnimator_ = &hidden.AddComponent<engine::Animator>();

        engine::SceneObject& object = Create("CIPlayer");
        // The player's object stays inactive while its references and end time are set. Switching
        // it on as the last step lets creation see a complete setup; were it active from the
        // start, creation could run before the camera, cover and animation root are known.
        object.SetActive(false);
        sound_ = &object.AddComponent<engine::AudioSource>();
        sound_->SetClip(LogoSound());
        CIPlayer& player = object.AddComponent<CIPlayer>();
        player.SetCameraObject(camera_);
        player.SetFadeObject(&cover_->Owner());
        player.SetAnimationObject(&root);
        player.SetSceneEndTime(sceneEndTime);
        object.SetActive(true);
        player_ = &player;
        return player;
    }

    // Setup with a callback that counts its calls.
    void WithEndCounter() {
        player_->Setup(0.5f, [this] { ++ends_; });
    }

    float CoverAlpha() const {
        return cover_->OwnMaterial()->GetColor(CIPlayer::FadeColorProperty).a;
    }
    float Speed() const { return animator_->Speed(); }

    engine::Camera* camera_ = nullptr;
    engine::MeshRenderer* cover_ = nullptr;
    engine::Animator* animator_ = nullptr;
    engine::Animator* hiddenAnimator_ = nullptr;
    engine::ParticleSystem* particles_ = nullptr;
    engine::AudioSource* sound_ = nullptr;
    CIPlayer* player_ = nullptr;
    int ends_ = 0;
};

TEST_F(LogoPlayer, StartsCoveredAtAFifthOfTheSpeedDrivingOnlyWhatWasActive) {
    Build();
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
    EXPECT_TRUE(cover_->HasOwnMaterial()) << "the shared material is never faded";
    EXPECT_FLOAT_EQ(Speed(), CIPlayer::InitialAnimationSpeed);
    EXPECT_FLOAT_EQ(particles_->SimulationSpeed(), CIPlayer::InitialAnimationSpeed);
    EXPECT_FLOAT_EQ(hiddenAnimator_->Speed(), 1.0f) << "inactive at creation: not gathered";
}

TEST_F(LogoPlayer, EndTimeIsTheSingleSumOfTheSceneEndTimeAndTheMargin) {
    const CIPlayer& player = Build();
    // Exact comparison is meant here: in float, 0.12f - 0.1f lands slightly below 0.02f, and
    // adding it to 3.0f gives 3.0199999809. Writing the margin as 0.02f, or adding its parts in
    // another order, could move the end by a rounding step.
    EXPECT_EQ(CIPlayer::EndMargin, 0.12f - 0.1f);
    EXPECT_LT(CIPlayer::EndMargin, 0.02f);
    EXPECT_EQ(player.EndTime(), 3.0f + (0.12f - 0.1f));
    EXPECT_NEAR(player.EndTime(), 3.0199999809, 1e-9);
    // The fade-out lasts 0.4 s, so with a scene end time of 3 s it begins at about 2.62 s.
    EXPECT_NEAR(player.EndTime() - CIPlayer::FadeOutDuration, 2.6199998856, 1e-7);
}

// Steps of 1/16 s sum exactly, so each row's timer is what it says.
struct TimelineStep {
    float timer;  // after this frame
    float alpha;
    float speed;
    bool sound;
    int ends;
};

TEST_F(LogoPlayer, FollowsTheTimelineFrameByFrame) {
    Build();
    WithEndCounter();
    // The fade-in runs from 0.1 to 0.5 s: at 0.125 the cover has 1 - 0.025 / 0.4 = 0.9375 left, at
    // 0.4375 it has 0.15625. The fade-out starts at about 2.62 s, so 2.625 gives about 0.0125 and
    // 3.0 about 0.95. The speed jumps from 0.2 to 1 at 0.5 and does not ramp.
    const std::vector<TimelineStep> steps = {
        {0.0625f, 1.0f, 0.2f, false, 0},                 // before 0.1: opaque
        {0.125f, 1.0f - 0.025f / 0.4f, 0.2f, false, 0},  // fading in
        {0.4375f, 1.0f - 0.3375f / 0.4f, 0.2f, false, 0},
        {0.5f, 0.0f, 1.0f, false, 0},    // clear, full speed
        {0.5f, 0.0f, 1.0f, false, 0},    // a frame without time changes nothing
        {0.5625f, 0.0f, 1.0f, true, 0},  // past 0.52: the sound
        {2.5625f, 0.0f, 1.0f, true, 0},  // before the fade-out
        {2.625f, (2.625f - (3.0f + CIPlayer::EndMargin - 0.4f)) / 0.4f, 1.0f, true, 0},
        {3.0f, (3.0f - (3.0f + CIPlayer::EndMargin - 0.4f)) / 0.4f, 1.0f, true, 0},  // not yet
        {3.0625f, 1.0f, 1.0f, true, 1},  // past the end time: once
        {3.5f, 1.0f, 1.0f, true, 1},
    };
    float timer = 0.0f;
    for (const TimelineStep& step : steps) {
        // Rows hold absolute times while Advance takes a difference, so the repeated 0.5 row
        // becomes a step of zero.
        player_->Advance(step.timer - timer);
        timer = step.timer;
        SCOPED_TRACE("timer " + std::to_string(step.timer));
        ASSERT_EQ(player_->Timer(), step.timer);
        EXPECT_NEAR(CoverAlpha(), step.alpha, 1e-6f);
        EXPECT_FLOAT_EQ(Speed(), step.speed);
        EXPECT_FLOAT_EQ(particles_->SimulationSpeed(), step.speed);
        EXPECT_EQ(player_->SoundPlayed(), step.sound);
        EXPECT_EQ(sound_->IsPlaying(), step.sound);
        EXPECT_EQ(ends_, step.ends);
    }
}

TEST_F(LogoPlayer, EndsAtTheFirstFrameAtOrPastTheEndTimeNotBefore) {
    Build();
    WithEndCounter();
    const float end = player_->EndTime();
    // The largest float below the end time. Both values lie so close together that their
    // difference is exact, so the second step lands on the end time itself and tests "at", not
    // just "past".
    const float justBefore = std::nextafter(end, 0.0f);
    player_->Advance(justBefore);
    EXPECT_EQ(ends_, 0);
    EXPECT_FALSE(player_->Finished());
    EXPECT_LT(CoverAlpha(), 1.0f);
    player_->Advance(end - justBefore);
    ASSERT_EQ(player_->Timer(), end);
    EXPECT_EQ(ends_, 1);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
    EXPECT_TRUE(player_->FadeOutDone());
}

TEST_F(LogoPlayer, AFirstFrameReachingTheEndRunsEveryStep) {
    Build();
    WithEndCounter();
    // One step of 3.5 s crosses the fade-in, the speed change, the sound, the fade-out and the
    // end, so a long frame may not drop a stage.
    player_->Advance(3.5f);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    EXPECT_TRUE(sound_->IsPlaying());
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(player_->FadeInDone() && player_->SoundPlayed() && player_->FadeOutDone());
}

TEST_F(LogoPlayer, SkipPinsTheClockSilencesCoversAndEndsOnceInThatFrame) {
    struct Case {
        const char* name;
        float before;  // timer when Skip is asked for
        bool soundBefore;
    };
    for (const Case& c :
         {Case{"before the sound", 0.25f, false}, Case{"during the sound", 1.0f, true}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in one fixture object and Build leaves the counter alone, so the first
        // case's end would otherwise be counted again.
        ends_ = 0;
        Build();
        WithEndCounter();
        player_->Advance(c.before);
        ASSERT_EQ(sound_->IsPlaying(), c.soundBefore);
        player_->Skip();
        player_->Advance(0.0625f);
        // With the end at about 3.02 s the clock is held at about 3.12 s, whatever it showed
        // before the skip: 0.25 + 0.0625 does not come into it.
        const float pinned = player_->EndTime() + 0.1f;
        EXPECT_EQ(player_->Timer(), pinned);
        EXPECT_FALSE(sound_->IsPlaying());
        EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
        EXPECT_EQ(ends_, 1);
        player_->Skip();
        for (int frame = 0; frame < 5; ++frame) {
            player_->Advance(0.0625f);
        }
        EXPECT_EQ(player_->Timer(), pinned) << "pinned past the end every frame";
        EXPECT_FALSE(sound_->IsPlaying());
        EXPECT_EQ(ends_, 1);
        // The pinned clock is well past 0.52 s, so the sound would be due by time alone; a
        // playback position of zero shows that the skip kept it from starting rather than stopping
        // it early.
        if (!c.soundBefore) {
            EXPECT_EQ(sound_->PlaybackSeconds(), 0.0) << "a skip before 0.52 s never plays it";
        }
    }
}

TEST_F(LogoPlayer, OverlappingFadeWindowsShowTheFadeOutValue) {
    Build(0.3f);  // end 0.32 s, fade-out from -0.08 s, over the whole fade-in
    WithEndCounter();
    player_->Advance(0.25f);
    // Here the start is about 0.32 - 0.4 = -0.08 s, so at 0.25 s the fade-out gives 0.33 / 0.4 =
    // 0.825. The fade-in alone would give 1 - 0.15 / 0.4 = 0.625, which tells the two apart.
    const float start = player_->EndTime() - CIPlayer::FadeOutDuration;
    EXPECT_NEAR(CoverAlpha(), (0.25f - start) / 0.4f, 1e-6f);
    EXPECT_EQ(ends_, 0);
    player_->Advance(0.125f);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
    EXPECT_EQ(ends_, 1);
}

TEST_F(LogoPlayer, SetupSetsTheVolumeAndReplacesTheCallback) {
    Build();
    int first = 0;
    player_->Setup(0.75f, [&first] { ++first; });
    // The second call must replace both settings: the volume goes from 0.75 to 0.25, and the first
    // callback is dropped, not chained.
    player_->Setup(0.25f, [this] { ++ends_; });
    EXPECT_FLOAT_EQ(sound_->Volume(), 0.25f);
    player_->Advance(3.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(ends_, 1);
}

TEST_F(LogoPlayer, WithoutACallbackAtItsFirstStepItFinishesAndCallsNothingLater) {
    Build();
    // The callback is looked for on the first step, long before the end time. Setting one
    // afterwards does not revive a finished player, even when the clock would pass the end.
    player_->Advance(0.0625f);
    EXPECT_TRUE(player_->Finished());
    WithEndCounter();
    player_->Advance(3.5f);
    EXPECT_EQ(ends_, 0);
}

TEST_F(LogoPlayer, TheUpdateAdvancesTheClockByTheGameStep) {
    Build();
    // Four frames of 0.125 s sum exactly to 0.5, the moment at which the speed becomes 1.
    Frames(4, 0.125f);
    EXPECT_EQ(player_->Timer(), 0.5f);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
}

struct ScreenCase {
    int width;
    int height;
    float fieldOfView;
};

TEST_F(LogoPlayer, FieldOfViewFollowsTheScreenAspectWithALowerBound) {
    // The expected angles fit 11.8 times height over width, with 13 as the least: 2340 / 1080
    // gives 25.5667 and 1920 / 1080 gives 20.9778. A square screen would give 11.8 and a wide one
    // about 6.64, so both end at 13.
    for (const ScreenCase& c : {ScreenCase{1080, 2340, 25.5667f}, ScreenCase{1000, 1000, 13.0f},
                                ScreenCase{1080, 1920, 20.9778f}, ScreenCase{1920, 1080, 13.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Set before Build, because the field of view is checked without any frame in between.
        engine::Screen::SetSize(c.width, c.height);
        Build();
        EXPECT_NEAR(camera_->FieldOfView(), c.fieldOfView, 1e-3f);
    }
}

}  // namespace
