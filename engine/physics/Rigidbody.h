#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks an object (with its children) as one moving body for the physics world. There are no
// dynamics: no gravity, no velocity, no pushing apart; code moves the body, kinematic or not.
// While it is live:
//   - every collider attached to it (on its object or below, up to a nearer body) is a mover,
//     tested every physics step even while it stands still;
//   - two colliders attached to the same body never report each other.
// Fields in files: "isKinematic" (false).
class Rigidbody final : public Component {
    ORV_COMPONENT(Rigidbody)

  public:
    Rigidbody() = default;

    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool isKinematic_ = false;
};

}  // namespace engine
