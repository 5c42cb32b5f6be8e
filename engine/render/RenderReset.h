#pragma once

namespace engine {

// Back to the default screen and render settings.
// Part of ResetEngineState.
void ResetRenderState();

}  // namespace engine
