#pragma once

namespace engine {

// The value of a stream whose items carry no data: only the fact that something happened.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine
