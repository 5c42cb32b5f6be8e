/*
 * Composes world placements from local ones along the parent chain: WorldFrameOf recurses to the
 * root and FrameUnder adds one level at a time on the way back, while PoseUnder takes the last
 * step without building a matrix.
 */
#include "engine/physics/Pose.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

Pose LocalPose(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

WorldFrame FrameUnder(const WorldFrame& parent, const Transform& transform) {
    const Vector3 scale = transform.LocalScale();
    glm::mat3 local = glm::mat3_cast(transform.LocalRotation());
    // Scaling the columns gives rotation times scale, so the scale acts first, along the local
    // axes.
    local[0] *= scale.x;
    local[1] *= scale.y;
    local[2] *= scale.z;
    WorldFrame frame;
    frame.linear = parent.linear * local;
    frame.translation = parent.linear * transform.LocalPosition() + parent.translation;
    frame.rotation = parent.rotation * transform.LocalRotation();
    // Multiplied per axis, whatever the rotation: under a parent scaled (2, 1, 1), a child turned
    // 90 degrees about z reports x scale 2, though its y axis is the one stretched.
    frame.scale = parent.scale * scale;
    return frame;
}

}  // namespace

WorldFrame WorldFrameOf(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return FrameUnder(parent != nullptr ? WorldFrameOf(*parent) : WorldFrame{}, transform);
}

Pose PoseUnder(const WorldFrame& parent, const Transform& transform) {
    return {parent.linear * transform.LocalPosition() + parent.translation,
            parent.rotation * transform.LocalRotation(), parent.scale * transform.LocalScale()};
}

Pose WorldPoseOf(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return parent != nullptr ? PoseUnder(WorldFrameOf(*parent), transform) : LocalPose(transform);
}

}  // namespace engine
