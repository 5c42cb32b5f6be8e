/*
 * Implements the waits on the frame loop as one awaitable whose kind selects the rule. Awaiting
 * first runs await_ready, which settles bad arguments and cancelled tokens without suspending;
 * otherwise Register hands the wait to the scheduler. The outcome stored by then is turned into a
 * return, a flag or an exception on resumption.
 */
#include "engine/async/FrameWait.h"

#include <stdexcept>

#include "engine/async/TaskScheduler.h"
#include "engine/core/OperationCanceled.h"

namespace engine {
namespace {

// The by-value parameter lives in the coroutine frame, so the wait lasts as long as the coroutine
// that awaits it.
Task<> RunAsTask(FrameWait wait) {
    co_await wait;
}

}  // namespace

FrameWait::FrameWait(FrameWaitKind kind, CancellationToken token, float span,
                     std::function<bool()> predicate)
    : kind_(kind), span_(span), token_(std::move(token)), predicate_(std::move(predicate)) {}

bool FrameWait::await_ready() {
    // Clears the last outcome, so a wait that is awaited again does not end at once.
    error_ = nullptr;
    outcome_ = Outcome::Pending;
    // Refusing a bad argument comes before the token: it is a fault of the call itself.
    if (IsDelay() && !(span_ >= 0.0f)) {
        // The negated comparison lets NaN in here too, because NaN >= 0 is false.
        error_ = std::make_exception_ptr(std::out_of_range("a delay cannot be negative"));
        outcome_ = Outcome::Failed;
    } else if (kind_ == FrameWaitKind::Until && !predicate_) {
        error_ = std::make_exception_ptr(std::invalid_argument("WaitUntil needs a predicate"));
        outcome_ = Outcome::Failed;
    } else if (token_.IsCancellationRequested()) {
        outcome_ = Outcome::Canceled;
    }
    return outcome_ != Outcome::Pending;
}

void FrameWait::await_resume() const {
    if (ResumeWithCancellationFlag()) {
        throw OperationCanceled();
    }
}

bool FrameWait::ResumeWithCancellationFlag() const {
    // Errors are thrown even from the flag form; only cancellation is turned into a return value.
    if (outcome_ == Outcome::Failed) {
        std::rethrow_exception(error_);
    }
    return outcome_ == Outcome::Canceled;
}

Task<> FrameWait::AsTask() && {
    return RunAsTask(std::move(*this));
}

void FrameWait::Register(std::coroutine_handle<> awaiting, detail::TaskPromiseBase* task) {
    TaskScheduler::Register(*this, awaiting, task);
}

bool FrameWait::PredicateHoldsOrFailed() {
    try {
        if (!predicate_()) {
            return false;
        }
    } catch (...) {
        // Returning true ends the wait, and the stored error is rethrown in the awaiting coroutine
        // rather than in the scheduler's check.
        error_ = std::current_exception();
        outcome_ = Outcome::Failed;
        return true;
    }
    outcome_ = Outcome::Done;
    return true;
}

bool FrameWait::IsDelay() const {
    return kind_ == FrameWaitKind::GameDelay || kind_ == FrameWaitKind::RealtimeDelay;
}

FrameWait NextFrame(CancellationToken token) {
    return FrameWait(FrameWaitKind::NextFrame, std::move(token));
}

FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return FrameWait(FrameWaitKind::Until, std::move(token), 0.0f, std::move(predicate));
}

FrameWait Delay(float seconds, CancellationToken token) {
    return FrameWait(FrameWaitKind::GameDelay, std::move(token), seconds);
}

FrameWait DelayRealtime(float seconds, CancellationToken token) {
    return FrameWait(FrameWaitKind::RealtimeDelay, std::move(token), seconds);
}

FrameWait WaitForEndOfFrame(CancellationToken token) {
    return FrameWait(FrameWaitKind::EndOfFrame, std::move(token));
}

}  // namespace engine
