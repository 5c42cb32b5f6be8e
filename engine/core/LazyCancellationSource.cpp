#include "engine/core/LazyCancellationSource.h"

namespace engine {
namespace {

const std::shared_ptr<detail::CancellationState>& SharedCancelledState() {
    static const std::shared_ptr<detail::CancellationState> state = [] {
        auto cancelled = std::make_shared<detail::CancellationState>();
        cancelled->cancelled.store(true, std::memory_order_release);
        return cancelled;
    }();
    return state;
}

}  // namespace

LazyCancellationSource::~LazyCancellationSource() {
    if (state_ != nullptr) {
        Cancel();
    }
}

void LazyCancellationSource::Cancel() {
    if (state_ != nullptr) {
        state_->cancelled.store(true, std::memory_order_release);
    } else {
        state_ = SharedCancelledState();
    }
}

bool LazyCancellationSource::IsCancellationRequested() const {
    return state_ != nullptr && state_->cancelled.load(std::memory_order_acquire);
}

CancellationToken LazyCancellationSource::Token() const {
    if (state_ == nullptr) {
        state_ = std::make_shared<detail::CancellationState>();
    }
    return CancellationToken(state_);
}

}  // namespace engine
