#pragma once

namespace engine {

// Forgets the assets folder, its index and every shared asset loaded from it.
// Part of ResetEngineState.
void ResetAssetsState();

}  // namespace engine
