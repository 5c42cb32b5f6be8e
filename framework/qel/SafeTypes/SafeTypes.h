#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace OrvFramework::Qel::SafeTypes {

// A holder copied by value that only keeps what it was made with.
template <class T>
class SafeValue {
  public:
    explicit SafeValue(T value) : value_(std::move(value)) {}
    const T& Value() const { return value_; }

  private:
    T value_;
};

using SafeBool = SafeValue<bool>;
using SafeInt = SafeValue<std::int32_t>;
using SafeFloat = SafeValue<float>;
using SafeString = SafeValue<std::string>;

}  // namespace OrvFramework::Qel::SafeTypes
