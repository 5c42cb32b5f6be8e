#pragma once

#include <functional>
#include <utility>

#include "engine/rx/detail/Source.h"

namespace engine::detail {

// A source defined by what it does for each new subscriber; operators are built from these.
template <class T>
class FunctionSource final : public Source<T> {
  public:
    explicit FunctionSource(std::function<Subscription(Observer<T>)> subscribe)
        : subscribe_(std::move(subscribe)) {}

    Subscription Subscribe(Observer<T> observer) override {
        return subscribe_(std::move(observer));
    }

  private:
    std::function<Subscription(Observer<T>)> subscribe_;
};

}  // namespace engine::detail
