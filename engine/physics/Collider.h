#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Shapes.h"

namespace engine {

// The base of every collider: a solid attached to its object's transform (position, rotation
// and lossy scale). While it is live (object active in a loaded scene, component enabled) the
// physics world tracks it and reports its overlaps as trigger or collision events on its
// object (see PhysicsWorld.h and PhysicsStreams.h).
//
// Fields in files: "isTrigger" (false by default), then each shape's own.
class Collider : public Component {
  public:
    static constexpr std::string_view kTypeName = "Collider";

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    // The axis-aligned box around the shape in world space, from the transform as it is now
    // (also while the collider is disabled or its object inactive).
    engine::Bounds Bounds() const;
    // The solid in world space, from the transform as it is now.
    WorldShape WorldShapeNow() const;
    // The solid placed at a world pose.
    virtual WorldShape ShapeAt(const Pose& pose) const = 0;
    // True for colliders meant to be moved by code every frame; the world tests them every step
    // even while they stand still.
    virtual bool IsMover() const { return false; }

    void Fields(FieldVisitor& visitor) override;

  protected:
    Collider() = default;

    void OnEnable() final;
    void OnDisable() final;
    // Setters of shape values call it, so a resting collider is tested again.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    std::int32_t worldSlot_ = -1;  // the physics world's record while registered
};

}  // namespace engine
