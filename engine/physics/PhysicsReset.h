#pragma once

namespace engine {

// Forgets every collider, contact pair and event stream.
// Part of ResetEngineState.
void ResetPhysicsState();

}  // namespace engine
