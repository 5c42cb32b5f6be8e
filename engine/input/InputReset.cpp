/*
 * Returns the shared input state and the drawn stick to rest together.
 */
#include "engine/input/InputReset.h"

#include "engine/input/InputState.h"
#include "engine/input/VirtualStick.h"

namespace engine {

void ResetInputState() {
    InputState::Reset();
    VirtualStick::Reset();
}

}  // namespace engine
