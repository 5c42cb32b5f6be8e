#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// A world placement as position, rotation and lossy scale. The position is exact (it is where
// the transform's matrices put the object, skew included); rotation and scale are composed
// the way Transform derives its world rotation and lossy scale.
struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};

    Vector3 TransformPoint(Vector3 localPoint) const {
        return position + rotation * (scale * localPoint);
    }

    friend bool operator==(const Pose&, const Pose&) = default;
};

// A transform's full placement in the world, kept so that the poses of many children of one
// parent are each one short step from it.
struct WorldFrame {
    glm::mat3 linear{1.0f};  // rotation and scale of every level, skew included
    Vector3 translation{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
};

WorldFrame WorldFrameOf(const Transform& transform);
// The pose of a transform whose parent has the given frame.
Pose PoseUnder(const WorldFrame& parent, const Transform& transform);
Pose WorldPoseOf(const Transform& transform);

}  // namespace engine
