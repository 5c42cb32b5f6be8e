#pragma once

#include <coroutine>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

enum class TaskStatus {
    Running,    // started and not yet finished (suspended or on the stack)
    Completed,  // returned normally
    Faulted,    // ended by an error other than OperationCanceled
    Canceled,   // ended by OperationCanceled, or dropped by TaskScheduler::Reset
};

namespace detail {

class TaskCore;

// Outcome and links of one task coroutine, whatever its result type.
//
// Ownership: the frame is kept alive by its Task handle, or, once the handle has let go
// (Forget, or the handle destroyed while the coroutine is suspended), by the coroutine itself
// until it finishes. A detached frame destroys itself at its final suspension point and
// reports an error it ended with. TaskScheduler::Reset is the only code that destroys a frame
// that has not finished.
class TaskPromiseBase {
  public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase();

    std::suspend_never initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        TaskPromiseBase* promise;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return promise->OnFinalSuspend();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter{this}; }
    void unhandled_exception() noexcept;

    TaskStatus Status() const { return status_; }
    bool IsFinished() const { return status_ != TaskStatus::Running; }
    std::exception_ptr Error() const { return error_; }

    // The Task handle that owns this frame; null once detached.
    void SetOwner(TaskCore* owner) { owner_ = owner; }
    bool IsDetached() const { return owner_ == nullptr; }
    // Lets go of the owner; the frame now lives until the coroutine finishes.
    void Detach(std::string_view operationName);

    // The coroutine to resume when this one finishes, and its promise when it is a task too
    // (TaskScheduler::Reset walks these links up to the outermost awaiting task).
    void SetContinuation(std::coroutine_handle<> continuation, TaskPromiseBase* awaitingTask);
    void ClearContinuation();
    bool HasContinuation() const { return static_cast<bool>(continuation_); }
    TaskPromiseBase* AwaitingTask() const { return awaitingTask_; }

    void DestroyFrame() { frame_.destroy(); }
    // One error line naming the operation, when the task ended faulted.
    void ReportIfFaulted() const;

  protected:
    void SetFrame(std::coroutine_handle<> frame) { frame_ = frame; }
    void MarkCompleted() { status_ = TaskStatus::Completed; }

  private:
    std::coroutine_handle<> OnFinalSuspend() noexcept;

    std::coroutine_handle<> frame_;
    std::coroutine_handle<> continuation_;
    TaskPromiseBase* awaitingTask_ = nullptr;
    TaskCore* owner_ = nullptr;
    std::exception_ptr error_;
    std::string operationName_;
    TaskStatus status_ = TaskStatus::Running;
};

// The part of Task<T> that does not depend on T: ownership of the frame and its outcome.
class TaskCore {
  public:
    // False for a default-constructed, moved-from or forgotten task.
    bool Valid() const { return promise_ != nullptr || abandoned_; }
    // True in any final state (completed, faulted or cancelled).
    bool IsCompleted() const;
    TaskStatus Status() const;
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The error a faulted or cancelled task ended with; null otherwise.
    std::exception_ptr Error() const;

    // Lets the task run on by itself. If it ends faulted (not cancelled), one Log::Error line
    // names the operation and the error. A task that has already finished is released now
    // (and reported now if it faulted). The task becomes invalid.
    void Forget(std::string_view operationName);

  protected:
    TaskCore() = default;
    explicit TaskCore(TaskPromiseBase* promise);
    TaskCore(TaskCore&& other) noexcept;
    TaskCore& operator=(TaskCore&& other) noexcept;
    ~TaskCore();

    // Throws the stored error, OperationCanceled for a cancelled task, or std::logic_error for
    // a task that is invalid or still running.
    void ThrowUnlessCompleted() const;
    TaskPromiseBase* promise_ = nullptr;

  private:
    friend class TaskPromiseBase;
    friend class TaskAwaitLink;
    void Release();
    void OnFrameDestroyed();

    // Set when TaskScheduler::Reset destroyed the suspended frame: the task reads as cancelled.
    bool abandoned_ = false;
};

// Joins an awaiting coroutine to the task it awaits. When the awaiting frame is destroyed
// while still suspended (TaskScheduler::Reset), the link is cut so the awaited task never
// resumes a frame that is gone.
class TaskAwaitLink {
  public:
    TaskAwaitLink() = default;
    TaskAwaitLink(const TaskAwaitLink&) = delete;
    TaskAwaitLink& operator=(const TaskAwaitLink&) = delete;
    ~TaskAwaitLink();

    static bool IsReady(const TaskCore& task);
    template <typename Promise>
    void Suspend(TaskCore& task, std::coroutine_handle<Promise> awaiting) {
        TaskPromiseBase* awaitingTask = nullptr;
        if constexpr (std::is_base_of_v<TaskPromiseBase, Promise>) {
            awaitingTask = &awaiting.promise();
        }
        Link(task, awaiting, awaitingTask);
    }
    void Resumed() { awaited_ = nullptr; }

  private:
    void Link(TaskCore& task, std::coroutine_handle<> awaiting, TaskPromiseBase* awaitingTask);
    TaskPromiseBase* awaited_ = nullptr;
};

}  // namespace detail
}  // namespace engine
