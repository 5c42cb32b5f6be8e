#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// Owns subscriptions and disposes them together, at the latest when it is destroyed. Components
// hold one so that their subscriptions end with them.
class CompositeDisposable {
  public:
    CompositeDisposable() = default;
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Keeps the subscription until Dispose. Once this is disposed, a subscription added is
    // disposed at once.
    void Add(Subscription subscription);
    // Disposes everything added so far and every later addition. Harmless when repeated.
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    // Subscriptions held that are still live.
    std::size_t Count() const;

  private:
    void DropEnded();

    std::vector<Subscription> subscriptions_;
    bool disposed_ = false;
};

}  // namespace engine
