#pragma once

namespace engine {

// Clears the host's input and the virtual stick.
// Part of ResetEngineState.
void ResetInputState();

}  // namespace engine
