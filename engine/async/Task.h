#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/TaskPromise.h"
#include "engine/core/OperationCanceled.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
class TaskPromise : public TaskPromiseBase {
  public:
    Task<T> get_return_object() noexcept;
    void return_value(T value) {
        value_.emplace(std::move(value));
        MarkCompleted();
    }
    T& Value() { return *value_; }

  private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
  public:
    Task<void> get_return_object() noexcept;
    void return_void() { MarkCompleted(); }
};

// Awaits a task held elsewhere; the task must outlive the await.
template <typename T>
class TaskRefAwaiter {
  public:
    explicit TaskRefAwaiter(Task<T>& task) : task_(task) {}
    bool await_ready() const { return TaskAwaitLink::IsReady(task_); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        link_.Suspend(task_, awaiting);
    }
    decltype(auto) await_resume() {
        link_.Resumed();
        return task_.Result();
    }

  private:
    Task<T>& task_;
    TaskAwaitLink link_;
};

// Awaits a task it owns (a temporary or a moved task).
template <typename T>
class TaskOwningAwaiter {
  public:
    explicit TaskOwningAwaiter(Task<T>&& task) : task_(std::move(task)) {}
    bool await_ready() const { return TaskAwaitLink::IsReady(task_); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        link_.Suspend(task_, awaiting);
    }
    T await_resume() {
        link_.Resumed();
        if constexpr (std::is_void_v<T>) {
            task_.Result();
        } else {
            return std::move(task_.Result());
        }
    }

  private:
    Task<T> task_;
    TaskAwaitLink link_;  // declared after task_: cut before the task is released
};

}  // namespace detail

// A main-thread coroutine producing a T. It starts at once, inside the call, and runs until
// its first wait; awaiting a task that has already finished continues inline, and a task
// that finishes later resumes its awaiting coroutine directly.
//
// A coroutine lambda keeps its captures in the closure, not in the coroutine frame: the closure
// must outlive the coroutine, or the state must be passed as parameters (which are copied into
// the frame). An awaited task held by reference (`co_await task;`) must outlive the await.
//
// Forget(name) is the way to let a task run on by itself. A handle destroyed (or assigned
// over) while its coroutine is still running writes one error line saying so; the coroutine is
// not destroyed but runs on as if forgotten under the name "unnamed task". A handle destroyed
// after the coroutine finished frees it, silently even if it faulted.
template <typename T>
class [[nodiscard]] Task : public detail::TaskCore {
    static_assert(!std::is_reference_v<T>, "a task holds its result by value");

  public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    // The value of a completed task; throws the error of a faulted one, OperationCanceled for
    // a cancelled one and std::logic_error for one still running.
    T& Result() {
        ThrowUnlessCompleted();
        return Promise().Value();
    }
    const T& Result() const {
        ThrowUnlessCompleted();
        return Promise().Value();
    }
    T& Get() { return Result(); }
    const T& Get() const { return Result(); }

    static Task FromResult(T value) { co_return std::move(value); }
    static Task FromException(std::exception_ptr error) {
        co_await std::suspend_never{};
        std::rethrow_exception(error ? error
                                     : std::make_exception_ptr(std::invalid_argument(
                                           "Task::FromException needs an error")));
    }
    static Task FromCanceled() {
        return FromException(std::make_exception_ptr(OperationCanceled()));
    }

    detail::TaskRefAwaiter<T> operator co_await() & { return detail::TaskRefAwaiter<T>(*this); }
    detail::TaskOwningAwaiter<T> operator co_await() && {
        return detail::TaskOwningAwaiter<T>(std::move(*this));
    }

  protected:
    explicit Task(promise_type& promise) : TaskCore(&promise) {}

  private:
    friend promise_type;
    promise_type& Promise() const { return static_cast<promise_type&>(*promise_); }
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskCore {
  public:
    using promise_type = detail::TaskPromise<void>;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    // Returns for a completed task; throws as Task<T>::Result does otherwise.
    void Result() const { ThrowUnlessCompleted(); }
    void Get() const { Result(); }

    static Task Completed();
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled();

    detail::TaskRefAwaiter<void> operator co_await() & {
        return detail::TaskRefAwaiter<void>(*this);
    }
    detail::TaskOwningAwaiter<void> operator co_await() && {
        return detail::TaskOwningAwaiter<void>(std::move(*this));
    }

  protected:
    explicit Task(promise_type& promise) : TaskCore(&promise) {}

  private:
    friend promise_type;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    SetFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<T>(*this);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    SetFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<void>(*this);
}

}  // namespace detail
}  // namespace engine
