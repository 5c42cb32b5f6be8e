#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/detail/PropertyCore.h"

namespace engine {

// A value that tells its subscribers when it changes. A new subscriber receives the current
// value at once; after that every change is sent synchronously, inside the setter, to all
// subscribers in subscription order. Setting the value it already holds sends nothing.
// It never completes. Destroying it ends its subscriptions (without a completion).
template <class T>
requires std::equality_comparable<T> && std::copyable<T>
class ReactiveProperty : public detail::ObservableOperators<ReactiveProperty<T>, T> {
  public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : core_(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {}
    ~ReactiveProperty() { core_->Close(); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return core_->Value(); }
    void SetValue(T value) { core_->Set(std::move(value)); }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    bool HasObservers() const { return core_->HasObservers(); }

    ReadOnlyReactiveProperty<T> AsReadOnly() const { return ReadOnlyReactiveProperty<T>(core_); }
    Observable<T> AsObservable() const { return Observable<T>(core_); }

  private:
    std::shared_ptr<detail::PropertyCore<T>> core_;
};

}  // namespace engine
