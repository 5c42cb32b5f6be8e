/*
 * Turns a local centre and size into an oriented box in the world, computed afresh on each query;
 * setters pass changes on through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/core/Fields.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

WorldShape BoxCollider::ShapeAt(const Pose& pose) const {
    // The sign goes after scaling: scale -2 and size 3 give half extent 3.
    return OrientedBox::FromRotation(pose.TransformPoint(center_), pose.rotation,
                                     glm::abs(pose.scale * size_) * 0.5f);
}

void BoxCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("center", center_);
    visitor("size", size_);
}

}  // namespace engine
