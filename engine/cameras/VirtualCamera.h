#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// A placement the view can take, chosen by the CameraBrain. A virtual camera competes while it
// is live: enabled, on an object active in its hierarchy, in a loaded scene. Enabling and
// disabling the component (or its object) switches it in and out.
//
// Placement: with a follow target, the position is the target's world position plus
// followOffset (in world axes); without one, the camera's own world position. With a look-at
// target the rotation faces it (world up as up); otherwise it is the camera's own world
// rotation. A follow or look-at target that has been destroyed counts as unset.
//
// File fields: "priority" (int, default 10), "follow" and "lookAt" ({"ref": id} of a transform
// or object, or null), "followOffset" ([x, y, z]), "fieldOfView" (vertical, degrees, default 60).
class VirtualCamera final : public Behaviour {
    ORV_COMPONENT(VirtualCamera)

  public:
    VirtualCamera() = default;

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    Transform* Follow() const { return follow_.Get(); }
    void SetFollow(Ref<Transform> target) { follow_ = target; }
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Ref<Transform> target) { lookAt_ = target; }
    Vector3 FollowOffset() const { return followOffset_; }
    void SetFollowOffset(Vector3 offset) { followOffset_ = offset; }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

    // Where a view driven by this camera goes, in world space.
    Vector3 PlacementPosition() const;
    Quaternion PlacementRotation() const;

    // The live camera of highest priority; among equals, the one enabled most recently.
    // Null when none is live.
    static VirtualCamera* Highest();
    static std::size_t LiveCount();
    // Forgets every camera (engine reset).
    static void ResetRegistry();

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 followOffset_{0.0f};
    float fieldOfView_ = 60.0f;
    // Order of the latest enable, which breaks priority ties.
    std::uint64_t enabledOrder_ = 0;
};

}  // namespace engine
