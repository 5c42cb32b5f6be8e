/*
 * Shapes a character as a capsule through the shared CapsuleAt, with setters that report each
 * change through ShapeChanged.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Fields.h"
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CharacterController::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

WorldShape CharacterController::ShapeAt(const Pose& pose) const {
    // The axis is fixed to local Y, so a tilted object tilts its capsule; negative radius or
    // height is clamped in CapsuleAt.
    return CapsuleAt(pose, center_, radius_, height_, CapsuleDirection::Y);
}

void CharacterController::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("center", center_);
    visitor("radius", radius_);
    visitor("height", height_);
}

}  // namespace engine
