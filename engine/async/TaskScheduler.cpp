#include "engine/async/TaskScheduler.h"

#include <atomic>
#include <utility>
#include <vector>

#include "engine/async/CompletionState.h"
#include "engine/async/FrameWait.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// One suspended coroutine and what its wait has counted so far. Trivially copyable, so the
// lists compact in place without touching the heap. A check that does not end the wait reads
// only this record, not the suspended frame.
struct PendingWait {
    std::coroutine_handle<> handle;
    detail::TaskPromiseBase* task;       // promise of the suspended coroutine, if a task
    FrameWait* wait;                     // in the suspended frame: outcome, predicate
    const std::atomic<bool>* cancelled;  // the token's flag (kept alive by the wait); or null
    std::int64_t registrationFrame;
    float span;
    float elapsed;
    FrameWaitKind kind;
};

bool IsCancelled(const PendingWait& wait) {
    return wait.cancelled != nullptr && wait.cancelled->load(std::memory_order_acquire);
}

struct SchedulerState {
    std::vector<PendingWait> updateWaits;
    std::vector<PendingWait> endOfFrameWaits;
    detail::CompletionWaiter* completionWaiters = nullptr;
    std::size_t completionWaiterCount = 0;
    std::uint64_t generation = 0;
    bool runningPhase = false;
    bool resetting = false;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
};

template <typename Check>
void RunPass(std::vector<PendingWait>& waits, Check check) {
    SchedulerState& state = State();
    if (state.runningPhase) {
        return;  // a phase started from inside a resumed coroutine would check waits twice
    }
    ScopedFlag guard(state.runningPhase);
    const std::uint64_t generation = state.generation;
    // Waits appended while the pass runs sit beyond `count` and wait for the next pass.
    const std::size_t count = waits.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!check(waits[i])) {
            // No self-copy: it would reload the record right after the check wrote to it.
            if (kept != i) {
                waits[kept] = waits[i];
            }
            ++kept;
            continue;
        }
        // Resuming may append to `waits` and move its storage: only indices are kept across it.
        waits[i].handle.resume();
        if (state.generation != generation) {
            return;
        }
    }
    waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(kept),
                waits.begin() + static_cast<std::ptrdiff_t>(count));
}

// Destroys the chain of task coroutines that ends in a suspended leaf, outermost first, so no
// frame is destroyed while a task below it could still resume it.
void DestroyChain(std::coroutine_handle<> leaf, detail::TaskPromiseBase* leafTask) {
    if (leafTask == nullptr) {
        leaf.destroy();
        return;
    }
    for (;;) {
        detail::TaskPromiseBase* root = leafTask;
        while (root->AwaitingTask() != nullptr) {
            root = root->AwaitingTask();
        }
        const bool leafReached = root == leafTask;
        // Destroying the root releases its await link, which makes the next task the root.
        root->DestroyFrame();
        if (leafReached) {
            return;
        }
    }
}

struct Leaf {
    std::coroutine_handle<> handle;
    detail::TaskPromiseBase* task;
};

}  // namespace

void TaskScheduler::RunUpdatePhase() {
    const std::int64_t frame = Time::FrameCount();
    const float gameStep = Time::DeltaTime();
    const float realStep = Time::UnscaledDeltaTime();
    RunPass(State().updateWaits, [=](PendingWait& wait) {
        if (wait.registrationFrame == frame) {
            return false;
        }
        // The token comes first: a cancelled wait counts nothing more.
        if (IsCancelled(wait)) {
            wait.wait->Finish(FrameWait::Outcome::Canceled);
            return true;
        }
        switch (wait.kind) {
            case FrameWaitKind::Until:
                return wait.wait->PredicateHoldsOrFailed();
            case FrameWaitKind::GameDelay:
            case FrameWaitKind::RealtimeDelay:
                wait.elapsed += wait.kind == FrameWaitKind::GameDelay ? gameStep : realStep;
                if (!(wait.elapsed >= wait.span)) {
                    return false;
                }
                break;
            case FrameWaitKind::NextFrame:
            case FrameWaitKind::EndOfFrame:
                break;
        }
        wait.wait->Finish(FrameWait::Outcome::Done);
        return true;
    });
}

void TaskScheduler::RunEndOfFramePhase() {
    RunPass(State().endOfFrameWaits, [](PendingWait& wait) {
        wait.wait->Finish(IsCancelled(wait) ? FrameWait::Outcome::Canceled
                                            : FrameWait::Outcome::Done);
        return true;
    });
}

bool TaskScheduler::IsResetting() {
    return State().resetting;
}

std::size_t TaskScheduler::PendingCount() {
    const SchedulerState& state = State();
    return state.updateWaits.size() + state.endOfFrameWaits.size() + state.completionWaiterCount;
}

void TaskScheduler::Reset() {
    SchedulerState& state = State();
    ++state.generation;
    ScopedFlag resetting(state.resetting);
    // Destroying a frame runs its locals' destructors, which may start new waits: repeat a few
    // rounds until nothing is left.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds && PendingCount() > 0; ++round) {
        std::vector<Leaf> leaves;
        for (auto* list : {&state.updateWaits, &state.endOfFrameWaits}) {
            for (const PendingWait& wait : *list) {
                leaves.push_back({wait.handle, wait.task});
            }
            list->clear();
        }
        while (detail::CompletionWaiter* waiter = state.completionWaiters) {
            leaves.push_back({waiter->awaiting_, waiter->task_});
            Unlink(*waiter);
        }
        for (const Leaf& leaf : leaves) {
            DestroyChain(leaf.handle, leaf.task);
        }
    }
}

void TaskScheduler::Register(FrameWait& wait, std::coroutine_handle<> awaiting,
                             detail::TaskPromiseBase* task) {
    SchedulerState& state = State();
    auto& list =
        wait.Kind() == FrameWaitKind::EndOfFrame ? state.endOfFrameWaits : state.updateWaits;
    const detail::CancellationState* token = wait.token_.state_.get();
    list.push_back(PendingWait{awaiting, task, &wait,
                               token != nullptr ? &token->cancelled : nullptr, Time::FrameCount(),
                               wait.span_, 0.0f, wait.Kind()});
}

void TaskScheduler::Link(detail::CompletionWaiter& waiter) {
    SchedulerState& state = State();
    waiter.previous_ = nullptr;
    waiter.next_ = state.completionWaiters;
    if (state.completionWaiters != nullptr) {
        state.completionWaiters->previous_ = &waiter;
    }
    state.completionWaiters = &waiter;
    waiter.linked_ = true;
    ++state.completionWaiterCount;
}

void TaskScheduler::Unlink(detail::CompletionWaiter& waiter) {
    SchedulerState& state = State();
    if (waiter.previous_ != nullptr) {
        waiter.previous_->next_ = waiter.next_;
    } else {
        state.completionWaiters = waiter.next_;
    }
    if (waiter.next_ != nullptr) {
        waiter.next_->previous_ = waiter.previous_;
    }
    waiter.previous_ = waiter.next_ = nullptr;
    waiter.linked_ = false;
    --state.completionWaiterCount;
}

std::uint64_t TaskScheduler::Generation() {
    return State().generation;
}

}  // namespace engine
