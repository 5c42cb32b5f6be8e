#include "engine/core/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace engine {

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Subscription subscription) {
    if (disposed_) {
        subscription.Dispose();
        return;
    }
    // A long-lived owner may see many short subscriptions end on their own; forget those
    // before growing so the list stays as long as what is live.
    if (subscriptions_.size() == subscriptions_.capacity()) {
        DropEnded();
    }
    subscriptions_.push_back(std::move(subscription));
}

void CompositeDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // Taken out first: disposing releases callbacks whose destructors may call back into us.
    std::vector<Subscription> held = std::move(subscriptions_);
    subscriptions_.clear();
    for (const Subscription& subscription : held) {
        subscription.Dispose();
    }
}

std::size_t CompositeDisposable::Count() const {
    return static_cast<std::size_t>(
        std::count_if(subscriptions_.begin(), subscriptions_.end(),
                      [](const Subscription& s) { return !s.IsDisposed(); }));
}

void CompositeDisposable::DropEnded() {
    std::erase_if(subscriptions_, [](const Subscription& s) { return s.IsDisposed(); });
}

}  // namespace engine
