#pragma once

namespace engine {

// Forgets the canvases and event systems.
// Part of ResetEngineState.
void ResetUiState();

}  // namespace engine
