#pragma once

namespace engine {

// Brings core back to a fresh run: every scene and its objects go (their components' destroy
// hooks run), then the lifecycle's lists, the layer names, the shared random generator and the
// test memory counts.
// Part of ResetEngineState.
void ResetCoreState();

}  // namespace engine
