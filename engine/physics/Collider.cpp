/*
 * Ties a collider to the physics world: enabling registers it, disabling unregisters it, and
 * changes in between are marked for the world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the same value again does not mark the collider as changed.
    if (isTrigger_ != isTrigger) {
        isTrigger_ = isTrigger;
        ShapeChanged();
    }
}

engine::Bounds Collider::Bounds() const {
    return BoundsOf(WorldShapeNow());
}

WorldShape Collider::WorldShapeNow() const {
    // Reads the transform on each call, so no cached pose can go stale.
    return ShapeAt(WorldPoseOf(GetTransform()));
}

void Collider::Fields(FieldVisitor& visitor) {
    visitor("isTrigger", isTrigger_);
}

void Collider::OnEnable() {
    PhysicsWorld::Register(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Unregister(*this);
}

void Collider::ShapeChanged() {
    PhysicsWorld::MarkShapeChanged(*this);
}

}  // namespace engine
