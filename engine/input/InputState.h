#pragma once

#include "engine/core/Math.h"

namespace engine {

// The device state the window host writes once per frame, before the frame runs: the move
// stick (keys, gamepad or the on-screen joystick, already combined into one vector) and the
// pointer (mouse or the first touch). Headless runs leave it at rest; bots and tests write it
// like a host would.
//
// Screen points are in pixels with the origin at the bottom-left corner and y up, the same
// space the UI hit tests use; a host whose window reports y down flips it before writing.
class InputState {
  public:
    // Sideways (world X) first, forward (world Z) second; each normally in -1..1. Stored as
    // given: combining and clamping keys or sticks is the host's business.
    static Vector2 Move() { return move_; }
    static void SetMove(Vector2 move) { move_ = move; }

    // The current pointer position: the host's mapper writes it each frame, and the event
    // system's simulated pointer events write it as they happen, so code that asks where the
    // pointer is (a link label hit at a click) reads one place in window runs and in tests.
    static Vector2 PointerPosition() { return pointerPosition_; }
    static bool PointerDown() { return pointerDown_; }
    static void SetPointer(Vector2 position, bool down) {
        pointerPosition_ = position;
        pointerDown_ = down;
    }
    static void SetPointerPosition(Vector2 position) { pointerPosition_ = position; }

    // Back to rest: no move, pointer up at the origin.
    static void Reset();

  private:
    static inline Vector2 move_{0.0f};
    static inline Vector2 pointerPosition_{0.0f};
    static inline bool pointerDown_ = false;
};

}  // namespace engine
