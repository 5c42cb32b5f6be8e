#pragma once

#include <cstdint>
#include <utility>

#include "engine/rx/detail/SubjectCore.h"

namespace engine::detail {

// The state of a reactive property, shared by the property and its read-only views.
template <class T>
class PropertyCore final : public SubjectCore<T> {
  public:
    explicit PropertyCore(T initial) : value_(std::move(initial)) {}

    const T& Value() const { return value_; }

    // A value set from inside a subscriber supersedes the one being sent: the subscribers not
    // yet reached receive only the newer value, so each subscriber's last value is the current
    // one and nobody sees an older value after a newer one.
    void Set(T value) {
        if (value_ == value) {
            return;
        }
        value_ = std::move(value);
        const std::uint64_t version = ++version_;
        this->SendWhile(value_, [this, version] { return version_ == version; });
    }

    // The current value goes to the new subscriber at once, before this returns. When that
    // first call throws, the subscription is dropped and the error goes on to the caller.
    Subscription Subscribe(Observer<T> observer) override {
        if (this->IsClosed()) {
            observer.onNext(value_);
            return Subscription{};
        }
        auto node = this->Add(std::move(observer));
        try {
            this->SendTo(*node, value_);
        } catch (...) {
            node->Dispose();
            throw;
        }
        return Subscription(std::move(node));
    }

  private:
    T value_;
    std::uint64_t version_ = 0;
};

}  // namespace engine::detail
