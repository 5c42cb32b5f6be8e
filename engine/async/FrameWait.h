#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/async/TaskPromise.h"
#include "engine/core/CancellationToken.h"

namespace engine {

enum class FrameWaitKind : std::uint8_t {
    NextFrame,      // the update phase of the next frame
    Until,          // the first update-phase check, from the next frame on, where a predicate holds
    GameDelay,      // a span of game time (scaled), counted from the next frame on
    RealtimeDelay,  // a span of real time (unscaled), counted from the next frame on
    EndOfFrame,     // the end-of-frame phase of this frame, or of the next one if it is running
};

// One wait on the frame loop, awaited directly by a coroutine with no allocation beyond the
// scheduler's record. Every check looks at the token first: a cancelled wait resumes its
// coroutine with OperationCanceled and counts nothing. A token already cancelled when the wait
// is awaited ends it at once, without suspending.
//
// Counting starts when the wait is awaited; the waits below are awaited in the same statement
// that creates them. A wait object may be awaited again after it resumed; each await starts
// afresh. Convert it to a Task<> (AsTask, or implicitly) to hold it, forget it or pass it on.
class [[nodiscard]] FrameWait {
  public:
    FrameWait(FrameWaitKind kind, CancellationToken token, float span = 0.0f,
              std::function<bool()> predicate = {});
    FrameWait(FrameWait&&) noexcept = default;
    FrameWait& operator=(FrameWait&&) noexcept = default;
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;

    bool await_ready();
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        detail::TaskPromiseBase* task = nullptr;
        if constexpr (std::is_base_of_v<detail::TaskPromiseBase, Promise>) {
            task = &awaiting.promise();
        }
        Register(awaiting, task);
    }
    // Throws OperationCanceled when cancelled, or the error that ended the wait.
    void await_resume() const;

    // Like await_resume, but reports cancellation as true instead of throwing it.
    bool ResumeWithCancellationFlag() const;

    Task<> AsTask() &&;
    operator Task<>() && { return std::move(*this).AsTask(); }

    FrameWaitKind Kind() const { return kind_; }

  private:
    friend class TaskScheduler;
    enum class Outcome : std::uint8_t { Pending, Done, Canceled, Failed };

    void Register(std::coroutine_handle<> awaiting, detail::TaskPromiseBase* task);
    // Called by the scheduler, which does the counting itself, when the wait is over.
    void Finish(Outcome outcome) { outcome_ = outcome; }
    // True when the predicate holds or threw (the wait then ends with the error).
    bool PredicateHoldsOrFailed();
    bool IsDelay() const;

    FrameWaitKind kind_;
    Outcome outcome_ = Outcome::Pending;
    float span_;
    CancellationToken token_;
    std::function<bool()> predicate_;
    std::exception_ptr error_;
};

// Resumes in the per-frame update phase of the next frame.
FrameWait NextFrame(CancellationToken token = {});
// Checks the predicate once per frame in the update phase, from the frame after the call on,
// and resumes at the first check where it holds. An exception from the predicate ends the
// wait with that error.
FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
// Waits a span of game time. Nothing is counted in the frame of the call; each later
// update-phase check adds Time::DeltaTime() to a single-precision sum and resumes once the sum
// is >= the span. A span of zero resumes in the next frame; a time scale of 0 holds it still.
// A negative (or NaN) span fails the wait with std::out_of_range.
FrameWait Delay(float seconds, CancellationToken token = {});
// The same as Delay, counting Time::UnscaledDeltaTime().
FrameWait DelayRealtime(float seconds, CancellationToken token = {});
// Resumes in the end-of-frame phase of the current frame, or of the next frame when called
// while this frame's end-of-frame phase runs.
FrameWait WaitForEndOfFrame(CancellationToken token = {});

}  // namespace engine
