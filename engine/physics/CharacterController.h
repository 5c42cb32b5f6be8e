#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The collider of a character that code moves: an upright capsule (along the object's local Y)
// whose centre and radius may change at run time, as a character grows. It only collides;
// movement stays with the code that owns the character. It counts as a mover, so it is tested
// every physics step, also while it stands still.
// Fields in files: "isTrigger", "center" ([0, 0, 0]), "radius" (0.5), "height" (2).
class CharacterController final : public Collider {
    ORV_COMPONENT(CharacterController)

  public:
    CharacterController() = default;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);

    WorldShape ShapeAt(const Pose& pose) const override;
    bool IsMover() const override { return true; }
    void Fields(FieldVisitor& visitor) override;

  private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
