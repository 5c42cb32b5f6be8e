#include "engine/core/LazyCancellationSource.h"

namespace engine {
namespace {

// The one state of every source cancelled before it handed out a token. It lives for the whole
// run, so it is held without a reference count: pointing a source or a token at it touches no
// shared counter, and an unload that cancels thousands of sources writes nothing but the
// sources themselves.
detail::CancellationState& CancelledForGood() {
    static detail::CancellationState state{true};
    return state;
}

std::shared_ptr<detail::CancellationState> SharedCancelledState() {
    // An empty owner with a pointer: the aliasing form, which keeps no count.
    return std::shared_ptr<detail::CancellationState>(std::shared_ptr<detail::CancellationState>(),
                                                      &CancelledForGood());
}

}  // namespace

LazyCancellationSource::~LazyCancellationSource() {
    if (state_ != nullptr) {
        Cancel();
    }
}

void LazyCancellationSource::Cancel() {
    if (state_ == nullptr) {
        state_ = SharedCancelledState();
    } else if (state_.get() != &CancelledForGood()) {
        state_->cancelled.store(true, std::memory_order_release);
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
