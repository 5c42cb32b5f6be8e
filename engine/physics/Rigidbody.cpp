/*
 * Tells the physics world only that some body came or went; its next step looks up every
 * collider's body again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::Fields(FieldVisitor& visitor) {
    visitor("isKinematic", isKinematic_);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::BodiesChanged();
}

void Rigidbody::OnDisable() {
    PhysicsWorld::BodiesChanged();
}

}  // namespace engine
