#pragma once

#include <chrono>
#include <optional>

namespace app {

// Decides each frame's real step. With a fixed step the loop runs as fast as it can (a
// deterministic run); without one the step is the measured length of the previous frame and the
// loop sleeps to hold about the target rate.
class FramePacer {
  public:
    static constexpr double kTargetFramesPerSecond = 60.0;

    explicit FramePacer(std::optional<float> fixedStep);

    // Called as a frame begins.
    float NextStep();
    // Called as a frame ends; sleeps until the next frame is due when pacing.
    void WaitForNextFrame();

  private:
    using Clock = std::chrono::steady_clock;

    std::optional<float> fixedStep_;
    Clock::duration period_;
    std::optional<Clock::time_point> frameStart_;
    Clock::time_point nextFrameDue_;
};

}  // namespace app
