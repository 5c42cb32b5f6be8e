/*
 * Suspends coroutines on a shared outcome and resumes them when it is recorded. Suspend enters a
 * waiter both in the state's list and with the scheduler, and waking or destroying it undoes both
 * entries. Finish takes the first outcome only.
 */
#include "engine/async/CompletionState.h"

#include <algorithm>

#include "engine/async/TaskScheduler.h"

namespace engine::detail {

CompletionWaiter::~CompletionWaiter() {
    // Reached only when the awaiting frame is destroyed while still suspended.
    if (state_ != nullptr) {
        auto& waiters = state_->waiters_;
        waiters.erase(std::remove(waiters.begin(), waiters.end(), this), waiters.end());
    }
    if (linked_) {
        TaskScheduler::Unlink(*this);
    }
}

void CompletionWaiter::Suspend(CompletionStateBase& state, std::coroutine_handle<> awaiting,
                               TaskPromiseBase* task) {
    state_ = &state;
    awaiting_ = awaiting;
    task_ = task;
    state.waiters_.push_back(this);
    TaskScheduler::Link(*this);
}

void CompletionWaiter::Wake() {
    // Cleared before resuming, since the resumed coroutine may destroy this waiter.
    state_ = nullptr;
    if (linked_) {
        TaskScheduler::Unlink(*this);
    }
    awaiting_.resume();
}

bool CompletionStateBase::Finish(TaskStatus status, std::exception_ptr error) {
    if (IsFinished()) {
        return false;
    }
    status_ = status;
    error_ = std::move(error);
    // Taken out whole, so the loop does not depend on a list that resumed coroutines could change.
    const auto waiters = std::exchange(waiters_, {});
    const auto generation = TaskScheduler::Generation();
    for (CompletionWaiter* waiter : waiters) {
        waiter->Wake();
        if (TaskScheduler::Generation() != generation) {
            break;  // a reset destroyed the remaining waiters
        }
    }
    return true;
}

}  // namespace engine::detail
