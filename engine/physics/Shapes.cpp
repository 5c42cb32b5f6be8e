/*
 * Builds oriented boxes and encloses each world shape in an axis-aligned Bounds, which
 * PhysicsWorld compares before the exact overlap test and uses to place resting colliders in its
 * grid.
 */
#include "engine/physics/Shapes.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

OrientedBox OrientedBox::FromRotation(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    OrientedBox box;
    box.center = center;
    box.axes = {rotation * kRight, rotation * kUp, rotation * kForward};
    // The box is symmetric about its center, so the sign of an extent means nothing; BoundsOf
    // needs them non-negative.
    box.halfExtents = glm::abs(halfExtents);
    return box;
}

Vector3 OrientedBox::ToLocal(Vector3 worldPoint) const {
    const Vector3 offset = worldPoint - center;
    // Projecting onto unit, perpendicular axes undoes the rotation without an inverse.
    return {glm::dot(offset, axes[0]), glm::dot(offset, axes[1]), glm::dot(offset, axes[2])};
}

Bounds BoundsOf(const Sphere& sphere) {
    return Bounds::FromCenterExtents(sphere.center, Vector3(sphere.radius));
}

Bounds BoundsOf(const Capsule& capsule) {
    const Vector3 r(capsule.radius);
    return Bounds::FromMinMax(glm::min(capsule.a, capsule.b) - r,
                              glm::max(capsule.a, capsule.b) + r);
}

Bounds BoundsOf(const OrientedBox& box) {
    // Each world axis sums the reach of all three box axes: half extents (1, 1, 1) turned 45
    // degrees about y give about (1.41, 1, 1.41).
    const Vector3 extents = glm::abs(box.axes[0]) * box.halfExtents.x +
                            glm::abs(box.axes[1]) * box.halfExtents.y +
                            glm::abs(box.axes[2]) * box.halfExtents.z;
    return Bounds::FromCenterExtents(box.center, extents);
}

Bounds BoundsOf(const WorldShape& shape) {
    return std::visit([](const auto& s) { return BoundsOf(s); }, shape);
}

}  // namespace engine
