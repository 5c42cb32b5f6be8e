#pragma once

#include "engine/core/Math.h"

namespace engine {

// The on-screen joystick of a mouse drag or a touch, as the window host last wrote it, for the
// renderer to draw: a ring of `radius` around `centre` (where the press began) and the knob
// inside it. Only drawn while active. Screen pixels from the bottom-left corner, y up, like
// InputState's pointer.
struct VirtualStickState {
    bool active = false;
    Vector2 centre{0.0f};
    // Where the pointer is, pulled back onto the ring when dragged beyond it.
    Vector2 knob{0.0f};
    float radius = 0.0f;

    friend bool operator==(const VirtualStickState&, const VirtualStickState&) = default;
};

// The current stick. Headless runs leave it inactive.
class VirtualStick {
  public:
    static const VirtualStickState& State() { return state_; }
    static void SetState(const VirtualStickState& state) { state_ = state; }
    static void Reset() { state_ = VirtualStickState{}; }

  private:
    static inline VirtualStickState state_{};
};

}  // namespace engine
