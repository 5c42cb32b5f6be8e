#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace engine {

class FrameWait;

namespace detail {
class TaskPromiseBase;
class CompletionWaiter;
class CompletionStateBase;
}  // namespace detail

// Resumes the coroutines waiting on the frame loop. The frame loop calls RunUpdatePhase in the
// per-frame update (after the components and the every-frame stream) and RunEndOfFramePhase at
// the end of the frame. Main thread only.
//
// Each phase checks every wait it holds once, in the order the waits were registered. A wait
// registered while a phase runs is not checked in that pass, and an update-phase wait is never
// checked in the frame it was registered in (Time::FrameCount() at registration). Resuming a
// coroutine runs it up to its next wait; a coroutine that finishes resumes the task awaiting
// it directly, within the same pass.
class TaskScheduler {
  public:
    static void RunUpdatePhase();
    static void RunEndOfFramePhase();

    // Coroutines suspended on a frame wait or on a TaskCompletionSource.
    static std::size_t PendingCount();

    // Drops every pending wait: each suspended coroutine, and every task coroutine awaiting it,
    // is destroyed without being resumed (its locals are destroyed; no code after its wait
    // runs). A task handle whose coroutine was destroyed this way reads as cancelled.
    // Used between tests and when a run ends; not to be called from inside a coroutine.
    static void Reset();
    // True while Reset destroys the suspended coroutines.
    static bool IsResetting();

  private:
    friend class FrameWait;
    friend class detail::CompletionWaiter;
    friend class detail::CompletionStateBase;

    static void Register(FrameWait& wait, std::coroutine_handle<> awaiting,
                         detail::TaskPromiseBase* task);
    static void Link(detail::CompletionWaiter& waiter);
    static void Unlink(detail::CompletionWaiter& waiter);
    static std::uint64_t Generation();
};

}  // namespace engine
