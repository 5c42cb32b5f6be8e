/*
 * Manages the life of a coroutine frame between its promise, the handle that owns it and the
 * coroutine that awaits it. Promise and handle point at each other, so moving, forgetting or
 * destroying either side has to update the other. When the body ends, OnFinalSuspend passes
 * control to the awaiting coroutine, leaves the frame for its owner, or reports and destroys it
 * when there is no owner. TaskAwaitLink sets up and cuts the connection to the awaiting coroutine.
 */
#include "engine/async/Task.h"

#include <stdexcept>
#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {
namespace {

constexpr std::string_view kUnnamedTask = "unnamed task";

std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

TaskPromiseBase::~TaskPromiseBase() {
    // Only TaskScheduler::Reset destroys a frame that still has its owner: tell the handle.
    if (owner_ != nullptr) {
        owner_->OnFrameDestroyed();
    }
}

void TaskPromiseBase::unhandled_exception() noexcept {
    error_ = std::current_exception();
    try {
        // Rethrows the exception being handled so that its type can tell cancellation from a
        // fault.
        throw;
    } catch (const OperationCanceled&) {
        status_ = TaskStatus::Canceled;
    } catch (...) {
        status_ = TaskStatus::Faulted;
    }
}

// From here on no handle cleans up, so the frame destroys itself at its end; the name is kept for
// the error line.
void TaskPromiseBase::Detach(std::string_view operationName) {
    owner_ = nullptr;
    operationName_.assign(operationName);
}

void TaskPromiseBase::SetContinuation(std::coroutine_handle<> continuation,
                                      TaskPromiseBase* awaitingTask) {
    continuation_ = continuation;
    awaitingTask_ = awaitingTask;
}

void TaskPromiseBase::ClearContinuation() {
    continuation_ = {};
    awaitingTask_ = nullptr;
}

void TaskPromiseBase::ReportIfFaulted() const {
    if (status_ != TaskStatus::Faulted) {
        return;
    }
    try {
        Log::Error("Unhandled error in " + operationName_ + ": " + DescribeError(error_));
    } catch (...) {
        // Nothing sensible is left to do when the log itself cannot be written.
    }
}

std::coroutine_handle<> TaskPromiseBase::OnFinalSuspend() noexcept {
    if (continuation_) {
        // The awaiting coroutine observes the outcome, so nothing is reported here.
        awaitingTask_ = nullptr;
        // Empties the link as it hands the handle back, so no stale continuation stays behind.
        return std::exchange(continuation_, {});
    }
    // Without an owner nobody can read the error later, so it is logged now. This promise is gone
    // after destroy, so no member may be touched below.
    if (owner_ == nullptr) {
        ReportIfFaulted();
        frame_.destroy();
    }
    return std::noop_coroutine();
}

TaskCore::TaskCore(TaskPromiseBase* promise) : promise_(promise) {
    promise_->SetOwner(this);
}

TaskCore::TaskCore(TaskCore&& other) noexcept
    : promise_(std::exchange(other.promise_, nullptr)),
      abandoned_(std::exchange(other.abandoned_, false)) {
    // The promise still points at the old handle and must be told where its owner now lives.
    if (promise_ != nullptr) {
        promise_->SetOwner(this);
    }
}

TaskCore& TaskCore::operator=(TaskCore&& other) noexcept {
    if (this != &other) {
        Release();
        promise_ = std::exchange(other.promise_, nullptr);
        abandoned_ = std::exchange(other.abandoned_, false);
        if (promise_ != nullptr) {
            promise_->SetOwner(this);
        }
    }
    return *this;
}

TaskCore::~TaskCore() {
    Release();
}

bool TaskCore::IsCompleted() const {
    return Status() != TaskStatus::Running;
}

TaskStatus TaskCore::Status() const {
    // Checked before the null promise: a frame destroyed by a reset leaves both, and it counts as
    // cancelled, not as an empty task.
    if (abandoned_) {
        return TaskStatus::Canceled;
    }
    if (promise_ == nullptr) {
        throw std::logic_error("the task is empty (default-constructed, moved or forgotten)");
    }
    return promise_->Status();
}

std::exception_ptr TaskCore::Error() const {
    if (abandoned_) {
        return std::make_exception_ptr(OperationCanceled());
    }
    return promise_ != nullptr ? promise_->Error() : nullptr;
}

// Gives up ownership and lets the task run on under the given name. An empty handle is accepted,
// and a refused call leaves the handle as it was.
void TaskCore::Forget(std::string_view operationName) {
    if (promise_ == nullptr) {
        abandoned_ = false;
        return;
    }
    if (promise_->HasContinuation()) {
        throw std::logic_error("a task that another coroutine awaits cannot be forgotten");
    }
    TaskPromiseBase* promise = std::exchange(promise_, nullptr);
    promise->Detach(operationName);
    // A task that ended while owned kept its frame and reported nothing, so both are done here.
    if (promise->IsFinished()) {
        promise->ReportIfFaulted();
        promise->DestroyFrame();
    }
}

void TaskCore::ThrowUnlessCompleted() const {
    switch (Status()) {
        case TaskStatus::Completed:
            return;
        case TaskStatus::Running:
            throw std::logic_error("the task has not finished");
        case TaskStatus::Faulted:
        case TaskStatus::Canceled:
            std::rethrow_exception(Error());
    }
}

void TaskCore::Release() {
    TaskPromiseBase* promise = std::exchange(promise_, nullptr);
    abandoned_ = false;
    if (promise == nullptr) {
        return;
    }
    if (promise->IsFinished()) {
        // With the owner still set, the promise's destructor would call back and mark this handle
        // abandoned.
        promise->SetOwner(nullptr);
        promise->DestroyFrame();
        return;
    }
    // Forget is the one way to let a task run on. A reset destroys every suspended frame with
    // the handles in it, which is no mistake of theirs.
    if (!TaskScheduler::IsResetting()) {
        Log::Error("a running task was dropped without Forget; it runs on as \"" +
                   std::string(kUnnamedTask) + "\"");
    }
    promise->Detach(kUnnamedTask);
}

void TaskCore::OnFrameDestroyed() {
    promise_ = nullptr;
    abandoned_ = true;
}

TaskAwaitLink::~TaskAwaitLink() {
    // Reached with a link when the awaiting side goes first; without this the task would later
    // resume a destroyed coroutine.
    if (awaited_ != nullptr) {
        awaited_->ClearContinuation();
    }
}

bool TaskAwaitLink::IsReady(const TaskCore& task) {
    // An empty or finished task resumes at once; await_resume then reports its outcome.
    return task.promise_ == nullptr || task.promise_->IsFinished();
}

void TaskAwaitLink::Link(TaskCore& task, std::coroutine_handle<> awaiting,
                         TaskPromiseBase* awaitingTask) {
    // There is one continuation slot, and a second await would overwrite the first, which would
    // then not be resumed.
    if (task.promise_->HasContinuation()) {
        throw std::logic_error("a task can be awaited by one coroutine at a time");
    }
    awaited_ = task.promise_;
    awaited_->SetContinuation(awaiting, awaitingTask);
}

}  // namespace detail

Task<void> Task<void>::Completed() {
    co_return;
}

Task<void> Task<void>::FromException(std::exception_ptr error) {
    // Does not suspend; it makes this function a coroutine, so the throw below ends up in the task
    // and not in the caller.
    co_await std::suspend_never{};
    std::rethrow_exception(error ? error
                                 : std::make_exception_ptr(std::invalid_argument(
                                       "Task::FromException needs an error")));
}

Task<void> Task<void>::FromCanceled() {
    return FromException(std::make_exception_ptr(OperationCanceled()));
}

}  // namespace engine
