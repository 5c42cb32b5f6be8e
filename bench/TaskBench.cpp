/*
 * Measures what 10,000 outstanding coroutine waits cost in one scheduler update pass, once with
 * waits that come due each frame and once with waits that stay pending. No Runtime is involved:
 * each benchmark resets the clock and the scheduler, creates its tasks outside the timed loop, and
 * then moves time on by hand before each pass. The tasks are held in a vector until the loop is
 * over.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "PerItem.h"
#include "engine/async/FrameWait.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/time/Time.h"

namespace {

constexpr int kWaits = 10'000;

engine::Task<> LoopOnNextFrame() {
    // The loop has no exit, so the supply of waits does not run dry however many iterations are
    // run.
    for (;;) {
        co_await engine::NextFrame();
    }
}

engine::Task<> LongDelay() {
    // At 1/60 s a pass, this would take some 60 billion passes to come due.
    co_await engine::Delay(1.0e9f);
}

void ReportPerWaitPerFrame(benchmark::State& state) {
    state.counters["per_wait"] = benchsupport::PerItem(state, kWaits);
}

// Every wait resumes its coroutine, which registers the next wait at once.
void BM_NextFrameLoops(benchmark::State& state) {
    engine::Time::Reset();
    engine::TaskScheduler::Reset();
    std::vector<engine::Task<>> loops;
    loops.reserve(kWaits);
    for (int i = 0; i < kWaits; ++i) {
        loops.push_back(LoopOnNextFrame());
    }
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        engine::TaskScheduler::RunUpdatePhase();
    }
    ReportPerWaitPerFrame(state);
    // The tasks go first, then the scheduler is reset for whichever benchmark runs next.
    loops.clear();
    engine::TaskScheduler::Reset();
}
BENCHMARK(BM_NextFrameLoops)->Unit(benchmark::kMicrosecond);

// Every wait is checked and counts its step, none resumes.
void BM_PendingDelays(benchmark::State& state) {
    engine::Time::Reset();
    engine::TaskScheduler::Reset();
    std::vector<engine::Task<>> delays;
    delays.reserve(kWaits);
    for (int i = 0; i < kWaits; ++i) {
        delays.push_back(LongDelay());
    }
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        engine::TaskScheduler::RunUpdatePhase();
    }
    ReportPerWaitPerFrame(state);
    delays.clear();
    engine::TaskScheduler::Reset();
}
BENCHMARK(BM_PendingDelays)->Unit(benchmark::kMicrosecond);

}  // namespace
