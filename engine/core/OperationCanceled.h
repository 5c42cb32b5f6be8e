#pragma once

#include <exception>

namespace engine {

// Thrown into a coroutine whose wait was cancelled. A task that ends with it is cancelled, not
// faulted, and a forgotten task that ends this way is never reported as an error.
class OperationCanceled : public std::exception {
  public:
    const char* what() const noexcept override { return "operation was cancelled"; }
};

}  // namespace engine
