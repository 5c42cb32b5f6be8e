#pragma once

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/FrameWait.h"
#include "engine/async/Task.h"

namespace engine {

// What awaiting SuppressCancellation(Task<T>) gives: the flag, and the value when not cancelled.
template <typename T>
struct SuppressedResult {
    bool cancelled = false;
    std::optional<T> value;
};

namespace detail {

template <typename T>
class SuppressedTaskAwaiter {
  public:
    explicit SuppressedTaskAwaiter(Task<T>&& task) : task_(std::move(task)) {}
    bool await_ready() const { return TaskAwaitLink::IsReady(task_); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        link_.Suspend(task_, awaiting);
    }
    auto await_resume() {
        link_.Resumed();
        const bool cancelled = task_.Valid() && task_.Status() == TaskStatus::Canceled;
        if constexpr (std::is_void_v<T>) {
            if (!cancelled) {
                task_.Result();
            }
            return cancelled;
        } else {
            if (cancelled) {
                return SuppressedResult<T>{true, std::nullopt};
            }
            return SuppressedResult<T>{false, std::move(task_.Result())};
        }
    }

  private:
    Task<T> task_;
    TaskAwaitLink link_;  // declared after task_: cut before the task is released
};

class SuppressedWaitAwaiter {
  public:
    explicit SuppressedWaitAwaiter(FrameWait&& wait) : wait_(std::move(wait)) {}
    bool await_ready() { return wait_.await_ready(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        wait_.await_suspend(awaiting);
    }
    bool await_resume() const { return wait_.ResumeWithCancellationFlag(); }

  private:
    FrameWait wait_;
};

}  // namespace detail

// Awaits a task without letting cancellation throw: the await gives true when the task ended
// cancelled (false otherwise) for Task<>, and a SuppressedResult<T> for Task<T>. Any other
// error still propagates to the awaiting coroutine.
//
//     const bool stopped = co_await SuppressCancellation(InitializeAsync(token));
//     if (stopped) co_return;  // read the result first: g++ 12 miscompiles co_await in a condition
template <typename T>
detail::SuppressedTaskAwaiter<T> SuppressCancellation(Task<T> task) {
    return detail::SuppressedTaskAwaiter<T>(std::move(task));
}

// The same for a frame wait, without turning it into a task first.
inline detail::SuppressedWaitAwaiter SuppressCancellation(FrameWait wait) {
    return detail::SuppressedWaitAwaiter(std::move(wait));
}

}  // namespace engine
