#include "app/FramePacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer(std::optional<float> fixedStep)
    : fixedStep_(fixedStep),
      period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / kTargetFramesPerSecond))),
      shortestFixedFrame_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / kMaxFixedStepFramesPerSecond))) {}

float FramePacer::NextStep() {
    if (fixedStep_) {
        frameStart_ = Clock::now();
        return *fixedStep_;
    }
    const Clock::time_point now = Clock::now();
    // The first frame has no previous one to measure; it counts as one nominal frame.
    const Clock::duration measured = frameStart_ ? now - *frameStart_ : period_;
    frameStart_ = now;
    return std::chrono::duration<float>(measured).count();
}

void FramePacer::WaitForNextFrame() {
    if (!frameStart_) {
        return;
    }
    if (fixedStep_) {
        std::this_thread::sleep_until(*frameStart_ + shortestFixedFrame_);
        return;
    }
    // Deadlines advance by whole periods so the rate does not drift with sleep overshoot; a run
    // that fell behind by more than a frame starts afresh instead of racing to catch up.
    nextFrameDue_ += period_;
    const Clock::time_point now = Clock::now();
    if (nextFrameDue_ < now - period_ || nextFrameDue_ > *frameStart_ + 2 * period_) {
        nextFrameDue_ = *frameStart_ + period_;
    }
    std::this_thread::sleep_until(nextFrameDue_);
}

}  // namespace app
