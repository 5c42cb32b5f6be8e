#pragma once

#include <chrono>
#include <optional>

namespace app {

// Decides each frame's real step. With a fixed step the loop runs fast (a deterministic run), but
// no faster than kMaxFixedStepFramesPerSecond: work done in the background in real time (pings,
// service callbacks) must keep a sane relation to game time, or every time-out measured in game
// time would run out before the background could answer. Without a fixed step the step is the
// measured length of the previous frame and the loop sleeps to hold about the target rate.
class FramePacer {
  public:
    static constexpr double kTargetFramesPerSecond = 60.0;
    static constexpr double kMaxFixedStepFramesPerSecond = 1000.0;

    explicit FramePacer(std::optional<float> fixedStep);

    // Called as a frame begins.
    float NextStep();
    // Called as a frame ends; sleeps until the next frame is due when pacing.
    void WaitForNextFrame();

  private:
    using Clock = std::chrono::steady_clock;

    std::optional<float> fixedStep_;
    Clock::duration period_;
    Clock::duration shortestFixedFrame_;
    std::optional<Clock::time_point> frameStart_;
    Clock::time_point nextFrameDue_;
};

}  // namespace app
