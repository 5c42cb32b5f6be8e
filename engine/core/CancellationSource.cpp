/*
 * Cancels through one shared flag: a source sets it, and the tokens made from it hold the same
 * state and see the change at their next check.
 */
#include "engine/core/CancellationSource.h"

#include "engine/core/OperationCanceled.h"

namespace engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationSource::~CancellationSource() {
    Cancel();
}

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
    if (this != &other) {
        // The old state is cancelled before it is replaced, as no source would be left to cancel
        // its tokens.
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void CancellationSource::Cancel() {
    // Null after a move, so destroying a moved-from source cancels nothing.
    if (state_ != nullptr) {
        state_->cancelled.store(true, std::memory_order_release);
    }
}

bool CancellationSource::IsCancellationRequested() const {
    return state_ != nullptr && state_->cancelled.load(std::memory_order_acquire);
}

CancellationToken CancellationSource::Token() const {
    return CancellationToken(state_);
}

}  // namespace engine
