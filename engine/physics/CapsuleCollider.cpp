/*
 * Keeps the capsule's local values as given and clamps and scales them only when a shape is asked
 * for, in CapsuleAt.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Fields.h"

namespace engine {

Capsule CapsuleAt(const Pose& pose, Vector3 center, float radius, float height,
                  CapsuleDirection direction) {
    const int along = static_cast<int>(direction);
    const Vector3 scale = glm::abs(pose.scale);
    // The two axes across the capsule, found by wrapping: along = 1 gives 2 and 0.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float worldRadius = std::max(radius, 0.0f) * across;
    // From the middle to each cap's centre, so the radius comes off half the height: height 2 and
    // radius 0.5 at scale 1 give 1 - 0.5 = 0.5. The outer max stops at 0, where both ends meet.
    const float halfSegment =
        std::max(std::max(height, 0.0f) * scale[along] * 0.5f - worldRadius, 0.0f);
    Vector3 localAxis(0.0f);
    localAxis[along] = 1.0f;
    const Vector3 axis = pose.rotation * localAxis;
    const Vector3 middle = pose.TransformPoint(center);
    return Capsule{middle - axis * halfSegment, middle + axis * halfSegment, worldRadius};
}

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

CapsuleDirection CapsuleCollider::Direction() const {
    const int value = static_cast<int>(direction_);
    // CapsuleAt indexes vectors with this value, so anything outside 0 to 2 must be replaced
    // before it gets there.
    return value >= 0 && value <= 2 ? direction_ : CapsuleDirection::Y;
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

WorldShape CapsuleCollider::ShapeAt(const Pose& pose) const {
    return CapsuleAt(pose, center_, radius_, height_, Direction());
}

void CapsuleCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("center", center_);
    visitor("radius", radius_);
    visitor("height", height_);
    visitor("direction", direction_);
}

}  // namespace engine
