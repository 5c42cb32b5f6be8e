#pragma once

namespace engine {

// Registers the colliders, the character controller and the rigid body with the component
// registry.
void RegisterPhysicsComponents();

}  // namespace engine
