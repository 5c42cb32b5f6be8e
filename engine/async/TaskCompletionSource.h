#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/CompletionState.h"
#include "engine/async/Task.h"
#include "engine/core/OperationCanceled.h"

namespace engine {

// The producer side of an operation that a callback finishes. Copies share one operation.
// Finishing it resumes every coroutine awaiting its tasks, inline, before the call returns.
// Main thread only; from another thread use MainThreadCompletion, which hands the outcome
// over through the MainThreadQueue.
//
// A source that is never finished leaves its awaiters suspended until TaskScheduler::Reset.
template <typename T = void>
class TaskCompletionSource {
  public:
    TaskCompletionSource() : state_(std::make_shared<detail::CompletionState<T>>()) {}

    // A new task that ends as the operation ends (at once if it already has). Every call makes
    // its own task; a move-only result goes to the first one to resume.
    engine::Task<T> Task() const { return AwaitState(state_); }

    bool IsCompleted() const { return state_->IsFinished(); }

    // The Set* calls throw std::logic_error when the operation has already finished; the
    // TrySet* calls return false instead.
    template <typename U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) void SetResult(U&& value) {
        ThrowIfFinished(TrySetResult(std::forward<U>(value)));
    }
    void SetResult() requires std::is_void_v<T> { ThrowIfFinished(TrySetResult()); }
    // An OperationCanceled error ends the tasks cancelled rather than faulted.
    void SetException(std::exception_ptr error) { ThrowIfFinished(TrySetException(error)); }
    void SetCanceled() { ThrowIfFinished(TrySetCanceled()); }

    template <typename U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) bool TrySetResult(U&& value) {
        if (state_->IsFinished()) {
            return false;
        }
        state_->value.emplace(std::forward<U>(value));
        return state_->Finish(TaskStatus::Completed, nullptr);
    }
    bool TrySetResult() requires std::is_void_v<T> {
        return state_->Finish(TaskStatus::Completed, nullptr);
    }
    bool TrySetException(std::exception_ptr error) {
        if (!error) {
            throw std::invalid_argument("TaskCompletionSource::SetException needs an error");
        }
        return state_->Finish(StatusOf(error), error);
    }
    bool TrySetCanceled() {
        return state_->Finish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceled()));
    }

  private:
    static engine::Task<T> AwaitState(std::shared_ptr<detail::CompletionState<T>> state) {
        if constexpr (std::is_void_v<T>) {
            co_await detail::CompletionAwaiter<T>(*state);
        } else {
            co_return co_await detail::CompletionAwaiter<T>(*state);
        }
    }

    static TaskStatus StatusOf(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceled&) {
            return TaskStatus::Canceled;
        } catch (...) {
            return TaskStatus::Faulted;
        }
    }

    static void ThrowIfFinished(bool accepted) {
        if (!accepted) {
            throw std::logic_error("the operation has already finished");
        }
    }

    std::shared_ptr<detail::CompletionState<T>> state_;
};

}  // namespace engine
