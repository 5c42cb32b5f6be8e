#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/TaskPromise.h"

namespace engine {

class TaskScheduler;

namespace detail {

class CompletionStateBase;

// A coroutine suspended until a completion source finishes. Lives inside the awaiting frame,
// so it never moves while linked. The scheduler knows every linked waiter so that Reset can
// destroy coroutines whose source never finishes.
class CompletionWaiter {
  public:
    CompletionWaiter() = default;
    CompletionWaiter(const CompletionWaiter&) = delete;
    CompletionWaiter& operator=(const CompletionWaiter&) = delete;
    ~CompletionWaiter();

    void Suspend(CompletionStateBase& state, std::coroutine_handle<> awaiting,
                 TaskPromiseBase* task);
    void Wake();

  private:
    friend class engine::TaskScheduler;
    CompletionStateBase* state_ = nullptr;
    std::coroutine_handle<> awaiting_;
    TaskPromiseBase* task_ = nullptr;
    CompletionWaiter* previous_ = nullptr;
    CompletionWaiter* next_ = nullptr;
    bool linked_ = false;
};

// The outcome of an operation finished by a callback, shared by its source and its tasks.
class CompletionStateBase {
  public:
    CompletionStateBase() = default;
    CompletionStateBase(const CompletionStateBase&) = delete;
    CompletionStateBase& operator=(const CompletionStateBase&) = delete;

    bool IsFinished() const { return status_ != TaskStatus::Running; }
    TaskStatus Status() const { return status_; }
    std::exception_ptr Error() const { return error_; }

    // Records the end of the operation and resumes the waiting coroutines, in the order they
    // began to wait, before returning. False when the operation had already finished.
    bool Finish(TaskStatus status, std::exception_ptr error);

  private:
    friend class CompletionWaiter;
    TaskStatus status_ = TaskStatus::Running;
    std::exception_ptr error_;
    std::vector<CompletionWaiter*> waiters_;
};

template <typename T>
class CompletionState final : public CompletionStateBase {
  public:
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    std::optional<Stored> value;
};

// What a task made by a completion source awaits.
template <typename T>
class CompletionAwaiter {
  public:
    explicit CompletionAwaiter(CompletionState<T>& state) : state_(state) {}
    bool await_ready() const { return state_.IsFinished(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        TaskPromiseBase* task = nullptr;
        if constexpr (std::is_base_of_v<TaskPromiseBase, Promise>) {
            task = &awaiting.promise();
        }
        waiter_.Suspend(state_, awaiting, task);
    }
    T await_resume() {
        if (state_.Status() != TaskStatus::Completed) {
            std::rethrow_exception(state_.Error());
        }
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return *state_.value;
        } else {
            return std::move(*state_.value);  // a move-only result goes to the first awaiter
        }
    }

  private:
    CompletionState<T>& state_;
    CompletionWaiter waiter_;
};

}  // namespace detail
}  // namespace engine
