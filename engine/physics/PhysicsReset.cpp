/*
 * Forwards to PhysicsWorld::Reset, which also resets the event streams.
 */
#include "engine/physics/PhysicsReset.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void ResetPhysicsState() {
    PhysicsWorld::Reset();
}

}  // namespace engine
