#pragma once

#include <functional>

namespace engine {

// The two callbacks of one subscriber. Either may be empty.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

}  // namespace engine
