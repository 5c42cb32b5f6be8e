#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Subscription.h"

// A countdown stepped once per frame, after the components' per-frame update, in game time.
// It is idle until its owner sets isRunning, runs until the elapsed time reaches the total and
// then stops by itself; the owner may pause and resume it through isRunning. A finished timer
// started again steps once more (its elapsed time is already at the total) and stops.
//
// The frame subscription is made by the constructor; Dispose ends it, and so does destroying
// the timer, so a timer that is dropped without Dispose stops stepping. The timer stays where
// it was made (it cannot be copied or moved) because its step refers to it.
class Timer {
  public:
    using StepCallback = std::function<void(Timer&)>;

    explicit Timer(float totalSeconds);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    float totalSeconds() const { return totalSeconds_; }
    float elapsedSeconds() const { return elapsedSeconds_; }
    float remainingSeconds() const { return totalSeconds_ - elapsedSeconds_; }
    // True while the timer is not running: before it is started, while paused, once done.
    bool IsFinished() const { return !isRunning; }

    // Tests IsFinished once per frame in the per-frame update, from the next frame on, and
    // completes at the first test that finds it true. Cancelled by the token. A wait whose
    // timer is destroyed first completes at its next test.
    engine::Task<> WaitAsync(engine::CancellationToken cancellationToken = {});

    // Ends the frame subscription (the first time only), empties both callbacks and writes
    // one plain log line; later calls repeat the last two.
    void Dispose();

    // While true, each frame advances the timer.
    bool isRunning = false;
    // Called at the start and at the end of each running step (the finishing one included).
    StepCallback onStepBegin;
    StepCallback onStepEnd;

  private:
    void Step();

    float totalSeconds_;
    float elapsedSeconds_ = 0.0f;
    engine::Subscription frameSubscription_;
    // Lets a pending WaitAsync notice that the timer is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
