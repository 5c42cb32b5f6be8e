#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// A class opened through the OS bridge. It must be released; 0 is the null handle.
struct NativeClass {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(NativeClass, NativeClass) = default;
};

// An object obtained through the OS bridge; 0 is the null handle. Objects are never released.
struct NativeObject {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(NativeObject, NativeObject) = default;
};

using NativeArgument = std::variant<std::int32_t, std::string>;

// Raised by every OS-bridge call that the platform refuses: an unknown class, field or method,
// or a handle that is null or already released.
class NativeBridgeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The device's native bridge, the narrow set of reflective calls that the platform bridge
// makes: open a class by name, read a static int or object field, call a method of an object,
// release a class. Main thread only. Every call may throw NativeBridgeError.
//
// The names that the desktop stand-in answers to are in services/OsBridgeNames.h.
class OsBridge {
  public:
    virtual ~OsBridge() = default;

    virtual NativeClass OpenClass(std::string_view className) = 0;
    virtual std::int32_t GetStaticInt(NativeClass type, std::string_view field) = 0;
    virtual NativeObject GetStaticObject(NativeClass type, std::string_view field) = 0;
    virtual NativeObject CallObjectMethod(NativeObject target, std::string_view method,
                                          const std::vector<NativeArgument>& arguments) = 0;
    virtual void ReleaseClass(NativeClass type) = 0;
};

}  // namespace services
