/*
 * Stores a local ball, reports edits through ShapeChanged and turns the ball into a world Sphere
 * for a given pose.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Fields.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

WorldShape SphereCollider::ShapeAt(const Pose& pose) const {
    // Absolute values keep a mirrored scale from shrinking the radius: scale (-3, 1, 2) with
    // radius 0.5 gives 1.5.
    const Vector3 scale = glm::abs(pose.scale);
    const float largest = std::max({scale.x, scale.y, scale.z});
    return Sphere{pose.TransformPoint(center_), std::max(radius_, 0.0f) * largest};
}

void SphereCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("center", center_);
    visitor("radius", radius_);
}

}  // namespace engine
