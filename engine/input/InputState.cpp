/*
 * Puts the static input state, shared by all readers, back to rest.
 */
#include "engine/input/InputState.h"

namespace engine {

void InputState::Reset() {
    move_ = Vector2{0.0f};
    pointerPosition_ = Vector2{0.0f};
    pointerDown_ = false;
}

}  // namespace engine
