#pragma once

#include "engine/core/Subscription.h"
#include "engine/rx/Observer.h"

namespace engine::detail {

// Something an Observable can subscribe to: a subject, a property or an operator.
template <class T>
class Source {
  public:
    virtual ~Source() = default;
    // The observer's callbacks are never empty here (Observable fills them in).
    virtual Subscription Subscribe(Observer<T> observer) = 0;
};

}  // namespace engine::detail
