/*
 * Gives the async tests a frame loop they can step by hand, and names for where in it something
 * happened. A step advances the time, drains the main-thread queue, then runs the scheduler's
 * update and end-of-frame phases, noting the current phase in a static member. Now() pairs that
 * phase with the frame count, so a coroutine can record when it resumed and the test can compare
 * Moments. The stream operators and name functions make failures and parameter names readable.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

#include "engine/async/FrameWait.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/CancellationToken.h"
#include "engine/time/Time.h"

namespace asynctest {

// BetweenFrames is the resting value, in force whenever no step is running a phase; the others
// follow the order in which a step runs them.
enum class Phase { BetweenFrames, Drain, Update, EndOfFrame };

inline const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::BetweenFrames:
            return "between frames";
        case Phase::Drain:
            return "drain";
        case Phase::Update:
            return "update";
        case Phase::EndOfFrame:
            return "end of frame";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new one is left out.
    return "?";
}

inline std::ostream& operator<<(std::ostream& out, Phase phase) {
    return out << PhaseName(phase);
}

// Where in the frame loop something happened.
struct Moment {
    std::int64_t frame;
    Phase phase;
    bool operator==(const Moment&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Moment& moment) {
    return out << "frame " << moment.frame << ", " << moment.phase;
}

inline const char* KindName(engine::FrameWaitKind kind) {
    switch (kind) {
        case engine::FrameWaitKind::NextFrame:
            return "NextFrame";
        case engine::FrameWaitKind::Until:
            return "WaitUntil";
        case engine::FrameWaitKind::GameDelay:
            return "Delay";
        case engine::FrameWaitKind::RealtimeDelay:
            return "DelayRealtime";
        case engine::FrameWaitKind::EndOfFrame:
            return "WaitForEndOfFrame";
    }
    return "?";
}

// A wait of the given kind that ends at its first check: WaitUntil with a predicate that holds,
// delays of zero.
inline engine::FrameWait FirstCheckWait(engine::FrameWaitKind kind,
                                        engine::CancellationToken token = {}) {
    switch (kind) {
        case engine::FrameWaitKind::NextFrame:
            return engine::NextFrame(std::move(token));
        case engine::FrameWaitKind::Until:
            return engine::WaitUntil([] { return true; }, std::move(token));
        case engine::FrameWaitKind::GameDelay:
            return engine::Delay(0.0f, std::move(token));
        case engine::FrameWaitKind::RealtimeDelay:
            return engine::DelayRealtime(0.0f, std::move(token));
        case engine::FrameWaitKind::EndOfFrame:
            // Leaves the switch for the return below it, which also gives the function a result
            // for a value outside the enumerators.
            break;
    }
    return engine::WaitForEndOfFrame(std::move(token));
}

// Drives the frame loop by hand, in the order the runtime uses, and remembers which phase
// is running so tests can tell where a coroutine resumed.
class AsyncTest : public ::testing::Test {
  protected:
    // Resets on both sides of a test: before it, to drop what earlier code left in the static
    // engine state, and after it, so that pending waits do not reach the next test.
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    // The time advances before any phase runs, so work in all three phases sees the new frame
    // count: after a reset the first step is frame 1. Work posted between steps runs in the drain,
    // ahead of that frame's update checks.
    static void Step(float dt = 0.02f) {
        engine::Time::Advance(dt);
        RunPhase(Phase::Drain, [] { engine::MainThreadQueue::Drain(); });
        RunPhase(Phase::Update, [] { engine::TaskScheduler::RunUpdatePhase(); });
        RunPhase(Phase::EndOfFrame, [] { engine::TaskScheduler::RunEndOfFramePhase(); });
    }
    static void Steps(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) {
            Step(dt);
        }
    }
    static Moment Now() { return Moment{engine::Time::FrameCount(), phase_}; }

  private:
    // Coroutines resume inside run(), so the phase has to be set before it and put back after it
    // for Now() to tell the truth.
    template <typename Run>
    static void RunPhase(Phase phase, Run run) {
        phase_ = phase;
        run();
        phase_ = Phase::BetweenFrames;
    }
    static void ResetEngine() {
        engine::TaskScheduler::Reset();
        engine::MainThreadQueue::Reset();
        engine::Time::Reset();
        phase_ = Phase::BetweenFrames;
    }

    static inline Phase phase_ = Phase::BetweenFrames;
};

}  // namespace asynctest
