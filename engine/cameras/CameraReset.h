#pragma once

namespace engine {

// Forgets every camera brain and virtual camera.
// Part of ResetEngineState.
void ResetCameraState();

}  // namespace engine
