#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around `center` (local space). Its radius grows with the largest of the object's scale
// components, so it stays a ball under any scale. Fields in files: "isTrigger", "center"
// ([0, 0, 0]), "radius" (0.5).
class SphereCollider final : public Collider {
    ORV_COMPONENT(SphereCollider)

  public:
    SphereCollider() = default;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    float Radius() const { return radius_; }
    // A negative radius counts as 0.
    void SetRadius(float radius);

    WorldShape ShapeAt(const Pose& pose) const override;
    void Fields(FieldVisitor& visitor) override;

  private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
