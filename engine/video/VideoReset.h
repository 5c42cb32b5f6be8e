#pragma once

namespace engine {

// Takes the run's video decoder away. Part of ResetEngineState.
void ResetVideoState();

}  // namespace engine
