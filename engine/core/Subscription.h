#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>

#include "engine/core/Disposable.h"

namespace engine {

class CompositeDisposable;

// A copyable handle on one subscription. Every copy refers to the same subscription: disposing
// one disposes it for all. Dropping the handles does not end the subscription; Dispose (or the
// owner it was added to) does. A default-constructed handle refers to nothing and reads as
// disposed.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Disposable> state) : state_(std::move(state)) {}

    // One handle that disposes all the given subscriptions together.
    static Subscription Combine(std::initializer_list<Subscription> parts);

    // Removes the observer from its source. Harmless when already disposed or when the source
    // is gone.
    void Dispose() const;
    // True once disposed, or once the source this observer listened to has been destroyed.
    bool IsDisposed() const;

    // Ties the subscription to an owner, which disposes it when the owner is disposed or
    // destroyed. Returns this handle for further use.
    Subscription AddTo(CompositeDisposable& owner) const;
    template <class Owner>
    requires requires(Owner& owner) {
        { owner.Disposables() } -> std::same_as<CompositeDisposable&>;
    }
    Subscription AddTo(Owner& owner) const { return AddTo(owner.Disposables()); }
    // A null owner can never dispose it, so the subscription is disposed at once.
    template <class Owner>
    requires requires(Owner& owner) {
        { owner.Disposables() } -> std::same_as<CompositeDisposable&>;
    }
    Subscription AddTo(Owner* owner) const {
        if (owner == nullptr) {
            Dispose();
            return *this;
        }
        return AddTo(owner->Disposables());
    }

  private:
    std::shared_ptr<detail::Disposable> state_;
};

}  // namespace engine
