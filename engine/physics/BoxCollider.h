#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around `center` (in the object's local space) of `size`, turned and scaled with the
// object. Fields in files: "isTrigger", "center" ([0, 0, 0]), "size" ([1, 1, 1]).
class BoxCollider final : public Collider {
    ORV_COMPONENT(BoxCollider)

  public:
    BoxCollider() = default;

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return size_; }
    // Negative sizes count as their magnitude.
    void SetSize(Vector3 size);

    WorldShape ShapeAt(const Pose& pose) const override;
    void Fields(FieldVisitor& visitor) override;

  private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace engine
