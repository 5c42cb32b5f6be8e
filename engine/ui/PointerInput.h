#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One change of a device pointer as a host reports it to the event system. Screen pixels from
// the bottom-left, y up.
struct PointerInput {
    // The mouse, and the event system's simulations, are pointer 0; a touch is its finger's id
    // plus one.
    static constexpr std::int64_t kMouse = 0;

    PointerPhase phase = PointerPhase::Down;
    std::int64_t pointerId = kMouse;
    Vector2 position{0.0f};
};

}  // namespace engine
