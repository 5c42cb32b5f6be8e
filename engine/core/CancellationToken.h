#pragma once

#include <atomic>
#include <memory>

namespace engine {

class TaskScheduler;

namespace detail {

// Shared by a source and all of its tokens, so a token stays safe to read after its source is
// gone. The flag is atomic because a source may be cancelled from another thread.
struct CancellationState {
    std::atomic<bool> cancelled{false};
};

}  // namespace detail

// A cheap, copyable view of a CancellationSource. A default-constructed token never cancels.
class CancellationToken {
  public:
    CancellationToken() = default;

    bool IsCancellationRequested() const {
        return state_ != nullptr && state_->cancelled.load(std::memory_order_acquire);
    }
    // False for a default-constructed token, which nothing can ever cancel.
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceled once cancellation has been requested.
    void ThrowIfCancellationRequested() const;

  private:
    friend class CancellationSource;
    friend class LazyCancellationSource;
    friend class TaskScheduler;  // reads the flag directly in its per-frame checks
    explicit CancellationToken(std::shared_ptr<const detail::CancellationState> state)
        : state_(std::move(state)) {}

    std::shared_ptr<const detail::CancellationState> state_;
};

}  // namespace engine
