#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

// An operation finished on another thread and observed on the main thread. The Set* calls
// are safe from any thread: each posts the outcome to the MainThreadQueue, and the awaiting
// coroutine resumes on the main thread during the next MainThreadQueue::Drain. The first
// outcome wins; later ones are ignored. Copy it into the thread that will finish it.
//
//     MainThreadCompletion<int> reply;
//     StartLookup([reply](int value) { reply.SetResult(value); });  // callback on a worker
//     const int value = co_await reply;                             // resumes on the main thread
template <typename T = void>
class MainThreadCompletion {
  public:
    template <typename U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) void SetResult(U&& value) const {
        MainThreadQueue::Post([source = source_, value = T(std::forward<U>(value))]() mutable {
            source.TrySetResult(std::move(value));
        });
    }
    void SetResult() const requires std::is_void_v<T> {
        MainThreadQueue::Post([source = source_]() mutable { source.TrySetResult(); });
    }
    void SetException(std::exception_ptr error) const {
        MainThreadQueue::Post(
            [source = source_, error]() mutable { source.TrySetException(error); });
    }
    void SetCanceled() const {
        MainThreadQueue::Post([source = source_]() mutable { source.TrySetCanceled(); });
    }

    // Main thread only.
    engine::Task<T> Task() const { return source_.Task(); }
    bool IsCompleted() const { return source_.IsCompleted(); }
    detail::TaskOwningAwaiter<T> operator co_await() const { return Task().operator co_await(); }

  private:
    TaskCompletionSource<T> source_;
};

}  // namespace engine
