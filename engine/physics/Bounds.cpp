/*
 * Builds axis-aligned boxes whose minimum corner lies at or below the maximum on each axis, an
 * order that the point and overlap tests here rely on.
 */
#include "engine/physics/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromCenterExtents(Vector3 center, Vector3 extents) {
    // Without abs a negative extent would swap the corners; centre 1 with extent -2 gives -1 to 3.
    const Vector3 half = glm::abs(extents);
    return Bounds(center - half, center + half);
}

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    return Bounds(glm::min(min, max), glm::max(min, max));
}

bool Bounds::Contains(Vector3 point) const {
    return point.x >= min_.x && point.x <= max_.x && point.y >= min_.y && point.y <= max_.y &&
           point.z >= min_.z && point.z <= max_.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    return min_.x <= other.max_.x && other.min_.x <= max_.x && min_.y <= other.max_.y &&
           other.min_.y <= max_.y && min_.z <= other.max_.z && other.min_.z <= max_.z;
}

}  // namespace engine
