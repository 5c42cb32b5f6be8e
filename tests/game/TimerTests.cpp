/*
 * Checks a countdown Timer that adds up frame time while isRunning is set, calls its step
 * callbacks and clears the flag on reaching its total. Tests drive it with frames of chosen length
 * and look at elapsed time, callbacks and the task from WaitAsync. That task polls once per frame
 * for a timer that is not running, so it also ends for one never started or already released. Most
 * tests finish with Dispose, which ends the stepping and empties the callbacks.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/CancellationSource.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "game/Timer.h"
#include "support/EngineTest.h"

namespace {

constexpr float kSixtieth = 1.0f / 60.0f;

class CountdownTimer : public testsupport::EngineTest {
  protected:
    // Held for the whole test, so it takes in the log lines that each Dispose writes.
    engine::LogCapture quiet_;  // the disposal lines
};

TEST_F(CountdownTimer, ANewTimerNeverStartedNeverChangesAndCountsAsFinished) {
    Timer timer(2.0f);
    engine::Task<> wait = timer.WaitAsync();
    EXPECT_FALSE(wait.IsCompleted()) << "the first test is in the next per-frame update";
    Frame();
    EXPECT_TRUE(wait.IsCompleted());
    Frames(10);
    EXPECT_EQ(timer.elapsedSeconds(), 0.0f);
    EXPECT_EQ(timer.remainingSeconds(), 2.0f);
    // Finished means no more than not running, which is why a timer with its full 2 s remaining
    // reports true.
    EXPECT_TRUE(timer.IsFinished());
    timer.Dispose();
}

TEST_F(CountdownTimer, FinishesInTheStepWhereTheSummedFrameTimeReachesTheTotal) {
    // The frame count at which single-precision sixtieths first reach 2 s.
    int expectedSteps = 0;
    // Counted by repeated float addition instead of 2 * 60, because rounding in the sum can move
    // the finishing step by one. The timer is expected to add up in the same way.
    for (float sum = 0.0f; sum < 2.0f; sum += kSixtieth) {
        ++expectedSteps;
    }

    Timer timer(2.0f);
    struct Seen {
        float elapsed;
        bool running;
    };
    std::vector<Seen> ends;
    int begins = 0;
    timer.onStepBegin = [&begins](Timer&) { ++begins; };
    timer.onStepEnd = [&ends](Timer& t) { ends.push_back({t.elapsedSeconds(), t.isRunning}); };
    timer.isRunning = true;
    engine::Task<> wait = timer.WaitAsync();

    // Stops one step short of the total, so that the next single frame is the one that finishes.
    Frames(expectedSteps - 1, kSixtieth);
    EXPECT_TRUE(timer.isRunning);
    EXPECT_FALSE(wait.IsCompleted());
    Frame(kSixtieth);
    EXPECT_FALSE(timer.isRunning);
    EXPECT_TRUE(wait.IsCompleted()) << "the wait tests after the step, in the same frame";
    // Exact equality holds because the elapsed time is capped at the total, even when the last
    // step overshoots it.
    EXPECT_EQ(timer.elapsedSeconds(), 2.0f);
    EXPECT_EQ(timer.remainingSeconds(), 0.0f);
    ASSERT_EQ(static_cast<int>(ends.size()), expectedSteps);
    EXPECT_EQ(begins, expectedSteps);
    EXPECT_EQ(ends.back().elapsed, 2.0f) << "onStepEnd runs in the finishing step too";
    // The flag is already cleared when onStepEnd runs, so a callback can recognise the finishing
    // step.
    EXPECT_FALSE(ends.back().running);

    Frames(5, kSixtieth);
    EXPECT_EQ(static_cast<int>(ends.size()), expectedSteps) << "a finished timer stays idle";
    timer.Dispose();
}

TEST_F(CountdownTimer, AZeroSecondTimerFinishesInItsFirstStep) {
    Timer timer(0.0f);
    int steps = 0;
    timer.onStepEnd = [&steps](Timer&) { ++steps; };
    timer.isRunning = true;
    // Zero elapsed already meets a total of zero, but the test for it is made in a step, so one
    // step still runs.
    Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(timer.isRunning);
    EXPECT_EQ(timer.elapsedSeconds(), 0.0f);
    timer.Dispose();
}

TEST_F(CountdownTimer, PausesAndResumesThroughIsRunningInGameTime) {
    Timer timer(1.0f);
    timer.isRunning = true;
    Frames(10, 0.025f);
    timer.isRunning = false;
    Frames(10, 0.025f);
    EXPECT_NEAR(timer.elapsedSeconds(), 0.25f, 1e-6f);
    timer.isRunning = true;
    // Ten running frames gave 10 * 0.025 = 0.25 s and the ten paused ones nothing. At double time
    // scale, five more add 5 * 0.025 * 2 = 0.25 s, which makes 0.5 s.
    engine::Time::SetTimeScale(2.0f);
    Frames(5, 0.025f);
    EXPECT_NEAR(timer.elapsedSeconds(), 0.5f, 1e-6f);
    timer.Dispose();
}

TEST_F(CountdownTimer, AFinishedTimerStartedAgainStepsOnceAndStops) {
    Timer timer(0.01f);
    int steps = 0;
    timer.onStepEnd = [&steps](Timer&) { ++steps; };
    timer.isRunning = true;
    Frame();
    ASSERT_FALSE(timer.isRunning);
    timer.isRunning = true;
    // Setting the flag again does not reset the elapsed time, so the first of these frames
    // finishes the timer at once and the other two do not step: two steps in all.
    Frames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(timer.isRunning);
    EXPECT_EQ(timer.elapsedSeconds(), 0.01f);
    timer.Dispose();
}

TEST_F(CountdownTimer, DisposeStopsTheStepsEmptiesTheCallbacksAndLogsEachTime) {
    Timer timer(5.0f);
    timer.onStepBegin = [](Timer&) {};
    timer.onStepEnd = [](Timer&) {};
    timer.isRunning = true;
    Frame();
    const float elapsed = timer.elapsedSeconds();

    engine::LogCapture capture;
    timer.Dispose();
    EXPECT_FALSE(timer.onStepBegin);
    EXPECT_FALSE(timer.onStepEnd);
    EXPECT_FALSE(engine::FrameStreams::HasObservers());
    Frames(3);
    EXPECT_EQ(timer.elapsedSeconds(), elapsed);
    EXPECT_TRUE(timer.isRunning) << "Dispose only ends the stepping";

    // A callback set after the first Dispose shows that a second call does its work again, and
    // logs again, instead of returning early.
    timer.onStepEnd = [](Timer&) {};
    timer.Dispose();
    EXPECT_FALSE(timer.onStepEnd);
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.ErrorCount(), 0);
}

TEST_F(CountdownTimer, ATimerReleasedWithoutDisposeStopsStepping) {
    auto timer = std::make_unique<Timer>(5.0f);
    timer->isRunning = true;
    engine::Task<> wait = timer->WaitAsync();
    Frame();
    // The wait is still pending here, so it has to cope with its timer being gone when it next
    // runs.
    timer.reset();
    EXPECT_FALSE(engine::FrameStreams::HasObservers());
    Frame();
    EXPECT_TRUE(wait.IsCompleted()) << "a wait on a released timer ends at its next test";
}

TEST_F(CountdownTimer, WaitAsyncIsCancelledByItsToken) {
    Timer timer(5.0f);
    timer.isRunning = true;
    engine::CancellationSource source;
    engine::Task<> wait = timer.WaitAsync(source.Token());
    Frame();
    source.Cancel();
    // Cancelling is followed by a frame before the task is checked, as the wait advances with the
    // frames.
    Frame();
    EXPECT_TRUE(wait.IsCanceled());
    timer.Dispose();
}

}  // namespace
