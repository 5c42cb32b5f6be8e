/*
 * Pins down the frame and phase in which each kind of wait resumes, and how delays add up time.
 * Probe coroutines record a Moment or a frame count when they resume; the tests step the loop by
 * hand and compare these with a table. The first group varies the phase in which the wait is
 * called, the second the span, step and time scale of a delay. The rest cover frozen time, invalid
 * spans, several delays at once and predicates that count or throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/FrameWait.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/time/Time.h"
#include "tests/engine/async/AsyncTestFixture.h"

namespace {

using asynctest::AsyncTest;
using asynctest::FirstCheckWait;
using asynctest::KindName;
using asynctest::Moment;
using asynctest::Phase;
using engine::FrameWaitKind;
using engine::Task;
using engine::TaskStatus;

// The caller takes the starting Moment as an argument, and the body stores it before its first
// suspension. The clock comes in as a function because Now() is protected in the fixture and out
// of reach here. Both output references must outlive the coroutine, so they refer to fixture
// members.
Task<> AwaitAndRecord(FrameWaitKind kind, Moment now, Moment& calledAt,
                      std::optional<Moment>& resumedAt, std::function<Moment()> clock) {
    calledAt = now;
    co_await FirstCheckWait(kind);
    resumedAt = clock();
}

struct PhaseCase {
    FrameWaitKind kind;
    Phase calledIn;
    int framesLater;  // frame of resumption minus frame of the call
    Phase resumesIn;
};

// GoogleTest allows only letters, digits and underscores in parameter names, so the spaces in the
// phase names are replaced: "between frames" becomes "NextFrame_calledIn_between_frames".
std::string PhaseCaseName(const ::testing::TestParamInfo<PhaseCase>& info) {
    std::string name = std::string(KindName(info.param.kind)) + "_calledIn_" +
                       asynctest::PhaseName(info.param.calledIn);
    for (char& c : name) {
        if (c == ' ') {
            c = '_';
        }
    }
    return name;
}

class WaitResumesInPhase : public AsyncTest, public ::testing::WithParamInterface<PhaseCase> {
  protected:
    // Starts the probe in the given phase of frame 2 (between frames: right after frame 1).
    void StartProbeIn(Phase phase) {
        auto start = [this] {
            probes_.push_back(AwaitAndRecord(GetParam().kind, Now(), calledAt_, resumedAt_,
                                             [] { return Now(); }));
        };
        // Finishes frame 1, so that what is posted or awaited from here runs in frame 2.
        Step();
        switch (phase) {
            case Phase::BetweenFrames:
                start();
                break;
            case Phase::Drain:
                engine::MainThreadQueue::Post(start);
                break;
            case Phase::Update:
                // The helper's own wait is called after frame 1 and resumes in the update phase of
                // frame 2, which is where it then calls start.
                probes_.push_back(StartAfter(engine::NextFrame(), start));
                break;
            case Phase::EndOfFrame:
                probes_.push_back(StartAfter(engine::WaitForEndOfFrame(), start));
                break;
        }
    }

    // Takes the function by value: the lambda passed in is a local of StartProbeIn and is gone by
    // the time the wait ends.
    static Task<> StartAfter(engine::FrameWait wait, std::function<void()> start) {
        co_await wait;
        start();
    }

    std::vector<Task<>> probes_;
    Moment calledAt_{};
    // Empty until the probe resumes, which keeps "never resumed" apart from a resumption in frame
    // 0.
    std::optional<Moment> resumedAt_;
};

TEST_P(WaitResumesInPhase, ResumesInTheExpectedFrameAndPhase) {
    const PhaseCase& c = GetParam();
    StartProbeIn(c.calledIn);
    // Runs frames 2 to 5, while the latest resumption in the table is in frame 3, so a wait that
    // comes late is seen as late and not as missing.
    Steps(4);
    // Checks the set-up first: if the probe had started in another phase, the comparison below
    // would test the wrong row.
    ASSERT_EQ(calledAt_.phase, c.calledIn);
    ASSERT_TRUE(resumedAt_.has_value());
    EXPECT_EQ(*resumedAt_, (Moment{calledAt_.frame + c.framesLater, c.resumesIn}));
}

constexpr Phase kBetween = Phase::BetweenFrames;
constexpr Phase kDrain = Phase::Drain;
constexpr Phase kUpdate = Phase::Update;
constexpr Phase kEnd = Phase::EndOfFrame;

// Take EndOfFrame called in the drain: the call is in frame 2 and the wait ends in that frame's
// end-of-frame phase, so framesLater is 0. Called between frames, the count still reads 1 and the
// next end of frame is in frame 2, so framesLater is 1.
INSTANTIATE_TEST_SUITE_P(
    , WaitResumesInPhase,
    ::testing::Values(
        // Update-phase waits never resume in the frame of the call, even when called before
        // that frame's update phase (during the drain).
        PhaseCase{FrameWaitKind::NextFrame, kBetween, 1, kUpdate},
        PhaseCase{FrameWaitKind::NextFrame, kDrain, 1, kUpdate},
        PhaseCase{FrameWaitKind::NextFrame, kUpdate, 1, kUpdate},
        PhaseCase{FrameWaitKind::NextFrame, kEnd, 1, kUpdate},
        PhaseCase{FrameWaitKind::Until, kBetween, 1, kUpdate},
        PhaseCase{FrameWaitKind::Until, kDrain, 1, kUpdate},
        PhaseCase{FrameWaitKind::Until, kUpdate, 1, kUpdate},
        PhaseCase{FrameWaitKind::Until, kEnd, 1, kUpdate},
        PhaseCase{FrameWaitKind::GameDelay, kBetween, 1, kUpdate},
        PhaseCase{FrameWaitKind::GameDelay, kDrain, 1, kUpdate},
        PhaseCase{FrameWaitKind::GameDelay, kUpdate, 1, kUpdate},
        PhaseCase{FrameWaitKind::GameDelay, kEnd, 1, kUpdate},
        PhaseCase{FrameWaitKind::RealtimeDelay, kDrain, 1, kUpdate},
        PhaseCase{FrameWaitKind::RealtimeDelay, kUpdate, 1, kUpdate},
        // End of frame: this frame's, unless its end-of-frame phase is already running.
        PhaseCase{FrameWaitKind::EndOfFrame, kBetween, 1, kEnd},
        PhaseCase{FrameWaitKind::EndOfFrame, kDrain, 0, kEnd},
        PhaseCase{FrameWaitKind::EndOfFrame, kUpdate, 0, kEnd},
        PhaseCase{FrameWaitKind::EndOfFrame, kEnd, 1, kEnd}),
    PhaseCaseName);

struct DelayCase {
    const char* name;
    float span;
    float step;
    float timeScale;
    int frozenFrames;  // frames at time scale 0 before timeScale applies
    // Counted from 1, where check 1 is in the frame after the call. With the call in frame 1,
    // check 3 falls in frame 4.
    int completingCheck;
};

class DelayCompletesAtFrame : public AsyncTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayCompletesAtFrame, FirstCheckWhereElapsedReachesTheSpan) {
    const DelayCase& c = GetParam();
    Step(c.step);  // the call happens in frame 1; that frame's step is not counted
    std::optional<std::int64_t> completedIn;
    // The lambda captures by reference, and its coroutine reaches those captures through the
    // closure object. The closure therefore has a name and lives as long as the task; a temporary
    // called on the spot would leave the coroutine with a dangling closure.
    auto body = [&]() -> Task<> {
        co_await engine::Delay(c.span);
        completedIn = engine::Time::FrameCount();
    };
    Task<> task = body();
    // The bound of 40 frames stops the loop if the delay never ends; the optional then stays empty
    // and the comparison fails.
    for (int frame = 0; frame < 40 && !completedIn; ++frame) {
        // Set before the step, because the step advances the time with the scale in force at that
        // moment.
        engine::Time::SetTimeScale(frame < c.frozenFrames ? 0.0f : c.timeScale);
        Step(c.step);
    }
    EXPECT_EQ(completedIn, 1 + c.completingCheck);
}

// HalfTimeScale adds 0.05 * 0.5 = 0.025 a frame and reaches 0.1 at check 4. In
// StepClampedToMaximum unclamped steps of 0.5 would reach 1.0 at check 2; ending at check 3 shows
// that each step counted for less. FrozenThenRunning gains nothing in three frames at scale 0 and
// the whole 0.1 in the fourth. A span of zero is reached at the first check even when no time
// passes.
INSTANTIATE_TEST_SUITE_P(
    , DelayCompletesAtFrame,
    ::testing::Values(DelayCase{"ZeroSpanNextFrame", 0.0f, 0.02f, 1.0f, 0, 1},
                      DelayCase{"ZeroSpanNextFrameEvenAtScaleZero", 0.0f, 0.02f, 0.0f, 0, 1},
                      DelayCase{"ThreeSteps", 0.05f, 0.02f, 1.0f, 0, 3},
                      // Three float steps of 0.02 land exactly on 0.06f ...
                      DelayCase{"FloatSumEqualToSpan", 0.06f, 0.02f, 1.0f, 0, 3},
                      // ... but five sum to 0.099999994f, short of 0.1f: a sixth is needed.
                      DelayCase{"FloatSumShortOfSpan", 0.1f, 0.02f, 1.0f, 0, 6},
                      DelayCase{"HalfTimeScale", 0.1f, 0.05f, 0.5f, 0, 4},
                      DelayCase{"StepClampedToMaximum", 1.0f, 0.5f, 1.0f, 0, 3},
                      DelayCase{"FrozenThenRunning", 0.1f, 0.1f, 1.0f, 3, 4}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return info.param.name; });

using DelayTimeScale = AsyncTest;

// Six steps are used because five of 0.02f sum to slightly less than 0.1f. The game delay then
// stays frozen for 50 more frames, and once the scale is 1 it again needs the full six steps, so
// the frozen frames have added nothing to it.
TEST_F(DelayTimeScale, ScaleZeroFreezesGameDelayButNotRealtimeDelay) {
    bool gameDone = false;
    bool realDone = false;
    auto game = [&]() -> Task<> {
        co_await engine::Delay(0.1f);
        gameDone = true;
    };
    auto real = [&]() -> Task<> {
        co_await engine::DelayRealtime(0.1f);
        realDone = true;
    };
    engine::Time::SetTimeScale(0.0f);
    Task<> gameTask = game();
    Task<> realTask = real();
    Steps(6, 0.02f);
    EXPECT_TRUE(realDone);
    Steps(50, 0.02f);
    EXPECT_FALSE(gameDone);
    engine::Time::SetTimeScale(1.0f);
    Steps(5, 0.02f);
    EXPECT_FALSE(gameDone);
    Step(0.02f);
    EXPECT_TRUE(gameDone);
}

using DelaySpan = AsyncTest;

// The error is in the task as soon as the call returns, with no step taken and nothing left in the
// scheduler. NaN needs refusing like a negative span, since comparing an elapsed time with it is
// always false and such a wait could never end.
TEST_F(DelaySpan, NegativeOrNanSpanFaultsAtOnceWithOutOfRange) {
    for (float span : {-0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        Task<> game = engine::Delay(span);
        Task<> real = engine::DelayRealtime(span);
        for (const Task<>* task : {&game, &real}) {
            ASSERT_EQ(task->Status(), TaskStatus::Faulted);
            EXPECT_THROW(task->Result(), std::out_of_range);
        }
    }
    EXPECT_EQ(engine::TaskScheduler::PendingCount(), 0u);
}

using DelaysOnOneOwner = AsyncTest;

// The delays start before the first step, at frame count 0, so the frame number equals the number
// of steps taken. Comparing the whole list also checks the order of completion and that no delay
// finishes twice.
TEST_F(DelaysOnOneOwner, EachEndsInTheFirstFrameItsOwnSpanIsReached) {
    std::vector<std::pair<float, std::int64_t>> finished;
    auto delayed = [&](float span) -> Task<> {
        co_await engine::Delay(span);
        finished.emplace_back(span, engine::Time::FrameCount());
    };
    std::vector<Task<>> tasks;
    for (float span : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) {
        tasks.push_back(delayed(span));
    }
    Steps(6, 0.1f);
    // 0.1f steps sum to at least 0.1f, 0.2f, 0.3f, 0.4f and 0.5f after exactly 1 to 5 frames.
    using Finished = std::pair<float, std::int64_t>;
    EXPECT_EQ(finished,
              (std::vector<Finished>{{0.1f, 1}, {0.2f, 2}, {0.3f, 3}, {0.4f, 4}, {0.5f, 5}}));
}

using WaitUntilCondition = AsyncTest;

// The call itself does not run the predicate. It is then asked once in each of frames 1, 2 and 3
// and holds at the third; the count staying at 3 after five steps shows that a finished wait is
// not checked again.
TEST_F(WaitUntilCondition, CheckedOncePerFrameFromTheNextFrame) {
    int checks = 0;
    std::optional<std::int64_t> resumedIn;
    auto body = [&]() -> Task<> {
        co_await engine::WaitUntil([&checks] { return ++checks == 3; });
        resumedIn = engine::Time::FrameCount();
    };
    Task<> task = body();
    EXPECT_EQ(checks, 0);
    Steps(5);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(resumedIn, 3);
}

// The predicate throws at its first check, inside the step. The exception must be stored in the
// task and not leave the frame loop, and it comes out again with its own type when the result is
// read.
TEST_F(WaitUntilCondition, ErrorFromThePredicateEndsTheWaitWithIt) {
    Task<> task = engine::WaitUntil([]() -> bool { throw std::runtime_error("bad test"); });
    Step();
    ASSERT_EQ(task.Status(), TaskStatus::Faulted);
    EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
