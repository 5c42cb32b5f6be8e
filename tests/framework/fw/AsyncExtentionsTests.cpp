/*
 * Checks when a delayed call runs its action, and how its task ends if the owner goes away or
 * something fails. Each test starts a call and then steps game time by hand. The timing cases
 * compare the frame in which the action ran; the lifetime tests look at the state of the returned
 * task and at the log.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/fw/AsyncExtentions.h"
#include "support/EngineTest.h"

namespace {

using OrvFramework::Fw::AsyncExtentions;

// Has no behaviour of its own; it only gives the delayed calls a component to belong to.
class Owner : public engine::Behaviour {
    ORV_COMPONENT(Owner)
};

struct TimingCase {
    const char* name;
    float span;
    float step;
    float timeScale;
    std::int64_t expectedFrame;  // -1: not within 50 frames
};

class DelayCallTiming : public testsupport::EngineTest,
                        public ::testing::WithParamInterface<TimingCase> {};

// Each frame adds step * timeScale to the waited time. At half speed 0.1 s counts as 0.05 s, so a
// span of 0.1 s takes two frames; at double speed a step of 0.05 s is enough in one.
TEST_P(DelayCallTiming, RunsTheActionInTheFirstFrameWhoseGameTimeReachesTheSpan) {
    const TimingCase& c = GetParam();
    Owner& owner = Create("owner").AddComponent<Owner>();
    engine::Time::SetTimeScale(c.timeScale);
    std::int64_t ranAt = -1;
    AsyncExtentions::DelayCall(
        &owner, [&] { ranAt = engine::Time::FrameCount(); }, c.span)
        .Forget("delay");
    EXPECT_EQ(ranAt, -1) << "never within the call";
    // Stops as soon as the action has run. The limit of 50 frames ends the case that is frozen for
    // good, which keeps its -1.
    for (int frame = 0; frame < 50 && ranAt < 0; ++frame) {
        Frame(c.step);
    }
    EXPECT_EQ(ranAt, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(
    AsyncExtentions, DelayCallTiming,
    ::testing::Values(TimingCase{"ZeroSpanRunsNextFrame", 0.0f, 0.02f, 1.0f, 1},
                      // 0.02f added five times stays just below 0.1f in single precision.
                      TimingCase{"SinglePrecisionSum", 0.1f, 0.02f, 1.0f, 6},
                      TimingCase{"SixtyHertz", 0.1f, 1.0f / 60.0f, 1.0f, 6},
                      TimingCase{"HalfSpeedStretches", 0.1f, 0.1f, 0.5f, 2},
                      TimingCase{"DoubleSpeedShortens", 0.1f, 0.05f, 2.0f, 1},
                      TimingCase{"FrozenAtScaleZero", 0.0f, 0.02f, 0.0f, 1},
                      TimingCase{"PositiveSpanFrozenAtScaleZero", 0.01f, 0.02f, 0.0f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

using DelayCallLifetime = testsupport::EngineTest;

TEST_F(DelayCallLifetime, ResumesOnceTheTimeScaleIsRaisedAgain) {
    Owner& owner = Create("owner").AddComponent<Owner>();
    engine::Time::SetTimeScale(0.0f);
    bool ran = false;
    AsyncExtentions::DelayCall(
        &owner, [&] { ran = true; }, 0.05f)
        .Forget("delay");
    Frames(100);
    EXPECT_FALSE(ran);
    engine::Time::SetTimeScale(1.0f);
    // Two frames at normal speed fall short of 0.05 s and the third reaches it, so the 100 frozen
    // frames must have added nothing.
    Frames(2);
    EXPECT_FALSE(ran);
    Frame();
    EXPECT_TRUE(ran);
}

TEST_F(DelayCallLifetime, DestroyingTheOwnerStopsTheCallsNotYetRun) {
    Owner& owner = Create("owner").AddComponent<Owner>();
    std::vector<int> ran;
    std::vector<engine::Task<>> tasks;
    for (int i = 1; i <= 5; ++i) {
        // The tasks are kept rather than forgotten, because their final states are checked below.
        // The action copies i, as the loop variable is gone by the time it runs.
        tasks.push_back(AsyncExtentions::DelayCall(
            &owner,
            [&, i] {
                ran.push_back(i);
                if (i == 2) {
                    engine::Destroy(&owner);  // goes at the end of this frame
                }
            },
            0.1f * static_cast<float>(i)));
    }
    // 1.2 s in all, so every one of the five spans, the longest being 0.5 s, would have passed.
    Frames(12, 0.1f);
    EXPECT_THAT(ran, ::testing::ElementsAre(1, 2));
    // Index 1 is call 2, which destroyed its own owner: its action had already begun, so it ends
    // normally. Indexes 2 to 4 are calls 3 to 5, still waiting at that moment.
    EXPECT_FALSE(tasks[1].IsCanceled());
    for (int i = 2; i < 5; ++i) {
        EXPECT_TRUE(tasks[i].IsCanceled()) << i;
    }
}

TEST_F(DelayCallLifetime, OwnerObjectDestroyedWhileWaitingNeverRunsTheAction) {
    engine::SceneObject& owner = Create("owner");
    bool ran = false;
    engine::LogCapture capture;
    AsyncExtentions::DelayCall(
        &owner, [&] { ran = true; }, 0.05f)
        .Forget("delay");
    // One frame of waiting first, so the owner is lost in the middle of the delay and not before
    // it began.
    Frame();
    engine::Destroy(&owner);
    Frames(10);
    EXPECT_FALSE(ran);
    EXPECT_EQ(capture.Lines().size(), 0u) << "a cancelled delayed call ends quietly";
}

TEST_F(DelayCallLifetime, FailuresEndTheTaskAndNeverReachTheCaller) {
    Owner& owner = Create("owner").AddComponent<Owner>();
    bool ran = false;
    engine::Task<> nullOwner = AsyncExtentions::DelayCall(
        static_cast<engine::Component*>(nullptr), [&] { ran = true; }, 0);
    EXPECT_TRUE(nullOwner.IsFaulted()) << "at once, before any waiting";
    engine::Task<> negative = AsyncExtentions::DelayCall(
        &owner, [&] { ran = true; }, -1.0f);
    EXPECT_TRUE(negative.IsFaulted());
    // The failure stays in the task until someone asks for the result, and is thrown only then.
    EXPECT_THROW(negative.Result(), std::out_of_range);
    engine::Task<> throwing = AsyncExtentions::DelayCall(
        &owner, [] { throw std::runtime_error("action"); }, 0);
    // A null action is no failure: the task waits out its span, has nothing to run and completes.
    engine::Task<> nullAction = AsyncExtentions::DelayCall(&owner, nullptr, 0.04f);
    Frames(3);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(throwing.IsFaulted());
    EXPECT_TRUE(nullAction.IsCompleted());
    EXPECT_FALSE(nullAction.IsFaulted());
}

}  // namespace
