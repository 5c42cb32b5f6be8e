/*
 * Advances a countdown from the engine's per-frame stream. The isRunning flag both gates Step and
 * is what WaitAsync polls, so pausing the timer also completes a pending wait at its next test.
 */
#include "game/Timer.h"

#include <memory>

#include "engine/async/FrameWait.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/time/Time.h"

Timer::Timer(float totalSeconds) : totalSeconds_(totalSeconds) {
    frameSubscription_ =
        engine::FrameStreams::EveryUpdate().Subscribe([this](const engine::Unit&) { Step(); });
}

Timer::~Timer() {
    frameSubscription_.Dispose();
}

engine::Task<> Timer::WaitAsync(engine::CancellationToken cancellationToken) {
    const std::weak_ptr<bool> alive = alive_;
    // `alive` is tested first: once the timer is destroyed, the short circuit keeps IsFinished
    // from reading through a dangling `this`.
    return engine::WaitUntil([this, alive] { return alive.expired() || IsFinished(); },
                             cancellationToken);
}

void Timer::Dispose() {
    frameSubscription_.Dispose();
    onStepBegin = nullptr;
    onStepEnd = nullptr;
    engine::Log::Plain("Timer disposed");
}

void Timer::Step() {
    if (!isRunning) {
        return;
    }
    if (onStepBegin) {
        onStepBegin(*this);
    }
    elapsedSeconds_ += engine::Time::DeltaTime();
    // Clamped so that the remaining time ends at exactly 0: with a total of 3, 2.99 + 0.02 becomes
    // 3. This happens before onStepEnd, which therefore already sees the finished state.
    if (elapsedSeconds_ >= totalSeconds_) {
        elapsedSeconds_ = totalSeconds_;
        isRunning = false;
    }
    if (onStepEnd) {
        onStepEnd(*this);
    }
}
