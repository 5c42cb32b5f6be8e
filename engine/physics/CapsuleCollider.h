#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The local axis a capsule stands along.
enum class CapsuleDirection : int { X = 0, Y = 1, Z = 2 };

// A capsule around `center` (local space) along one local axis: `height` from end to end, caps
// included, and `radius`. The radius scales with the larger scale component across the axis,
// the height with the one along it; a height below twice the radius makes a ball.
// Fields in files: "isTrigger", "center" ([0, 0, 0]), "radius" (0.5), "height" (2),
// "direction" (0 = X, 1 = Y, 2 = Z; 1 by default).
class CapsuleCollider final : public Collider {
    ORV_COMPONENT(CapsuleCollider)

  public:
    CapsuleCollider() = default;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    // A value out of range in a file reads as Y.
    CapsuleDirection Direction() const;
    void SetDirection(CapsuleDirection direction);

    WorldShape ShapeAt(const Pose& pose) const override;
    void Fields(FieldVisitor& visitor) override;

  private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

// The capsule of the given local set-up placed at a world pose; negative sizes count as 0.
Capsule CapsuleAt(const Pose& pose, Vector3 center, float radius, float height,
                  CapsuleDirection direction);

}  // namespace engine
