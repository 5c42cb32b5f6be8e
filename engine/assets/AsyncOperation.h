#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/TaskCompletionSource.h"

namespace engine {

// An asset operation that fails: an unknown key, a broken file.
class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The result of an asset-system request. It can be awaited from a task, or completed at once
// with a blocking wait on the main thread.
template <class T>
class AsyncOperation {
  public:
    explicit AsyncOperation(TaskCompletionSource<T> source, std::function<void()> finishNow = {})
        : source_(std::move(source)), finishNow_(std::move(finishNow)) {}

    static AsyncOperation Completed(T value) {
        TaskCompletionSource<T> source;
        source.SetResult(std::move(value));
        return AsyncOperation(std::move(source));
    }
    static AsyncOperation Failed(const std::string& error) {
        TaskCompletionSource<T> source;
        source.SetException(std::make_exception_ptr(AssetError(error)));
        return AsyncOperation(std::move(source));
    }

    bool IsDone() const { return source_.IsCompleted(); }

    // Finishes the operation now if it is still under way, then gives its result or throws
    // its error.
    T WaitForCompletion() {
        if (!IsDone() && finishNow_) {
            finishNow_();
        }
        Task<T> task = source_.Task();
        if (!task.IsCompleted()) {
            throw std::logic_error("asset operation cannot be completed synchronously");
        }
        return task.Result();
    }

    Task<T> ToTask() const { return source_.Task(); }
    auto operator co_await() const { return detail::TaskOwningAwaiter<T>(source_.Task()); }

  private:
    TaskCompletionSource<T> source_;
    std::function<void()> finishNow_;
};

}  // namespace engine
