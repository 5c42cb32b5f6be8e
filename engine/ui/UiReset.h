#pragma once

namespace engine {

// Forgets the canvases, the event systems and the installed text measurer.
// Part of ResetEngineState.
void ResetUiState();

}  // namespace engine
