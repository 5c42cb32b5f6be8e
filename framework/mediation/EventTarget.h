#pragma once

#include <cstdint>
#include <type_traits>

namespace OrvFramework::Fw {

// The destinations of an analytics event, as flags.
enum class EventTarget : std::int32_t {
    None = 0,
    AppsFlyer = 1,      // the attribution SDK, through the AppsFlyer wrapper
    FirebaseApp = 2,    // the app backend's analytics, through the FirebaseApp manager
    GameAnalytics = 4,  // accepted and ignored: no destination stands behind it
    All = 255,
};

constexpr EventTarget operator|(EventTarget a, EventTarget b) {
    using Bits = std::underlying_type_t<EventTarget>;
    return static_cast<EventTarget>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

constexpr EventTarget operator&(EventTarget a, EventTarget b) {
    using Bits = std::underlying_type_t<EventTarget>;
    return static_cast<EventTarget>(static_cast<Bits>(a) & static_cast<Bits>(b));
}

// True when every bit of `flag` is set in `targets`.
constexpr bool HasFlag(EventTarget targets, EventTarget flag) {
    return (targets & flag) == flag;
}

}  // namespace OrvFramework::Fw
