#pragma once

#include <stdexcept>
#include <string>

namespace OrvFramework::Fw {

// An operation was applied to something that is not there (a null list, dictionary or
// generator that the operation needs).
class NullReferenceError : public std::logic_error {
  public:
    explicit NullReferenceError(const std::string& message = "Object reference not set")
        : std::logic_error(message) {}
};

// A required argument was null; names the parameter.
class ArgumentNullError : public std::invalid_argument {
  public:
    explicit ArgumentNullError(const std::string& parameterName)
        : std::invalid_argument("Value cannot be null (parameter '" + parameterName + "')"),
          parameterName_(parameterName) {}

    const std::string& ParameterName() const { return parameterName_; }

  private:
    std::string parameterName_;
};

}  // namespace OrvFramework::Fw
