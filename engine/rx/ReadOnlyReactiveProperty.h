#pragma once

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/detail/PropertyCore.h"

namespace engine {

// A view of a reactive property that can read and subscribe but not set. Copies are cheap.
// The view shares the property's state, so it stays valid after the property is destroyed:
// Value() then gives the last value the property held, and a new subscriber receives that value
// at once and nothing after it.
template <class T>
class ReadOnlyReactiveProperty
    : public detail::ObservableOperators<ReadOnlyReactiveProperty<T>, T> {
  public:
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyCore<T>> core)
        : core_(std::move(core)) {}

    const T& Value() const { return core_->Value(); }
    Observable<T> AsObservable() const { return Observable<T>(core_); }

  private:
    std::shared_ptr<detail::PropertyCore<T>> core_;
};

}  // namespace engine
