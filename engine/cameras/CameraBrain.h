#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

// Sits on the object of the real camera and drives that object's transform: once per frame,
// right after the late update (so that targets moved in OnUpdate or OnLateUpdate are seen where
// they ended), it chooses the live virtual camera of highest priority and puts its own object at
// that camera's placement. Ties go to the camera enabled most recently. When a Camera component
// sits on the same object, its field of view follows the chosen camera's.
//
// Switching is a cut: the view jumps to the new camera in the frame of the choice, with no blend.
// With no live virtual camera the object stays where it is. Every live brain follows the same
// choice.
//
// No file fields.
class CameraBrain final : public Behaviour {
    ORV_COMPONENT(CameraBrain)

  public:
    CameraBrain() = default;

    // The camera chosen at the latest brain update; null before the first one, when none was
    // live, or once that camera has been destroyed.
    VirtualCamera* ActiveVirtualCamera() const;

    // Chooses and places now; the frame loop does this after the late update.
    void ManualUpdate();

    // Every live brain's update (the frame loop, after the late update).
    static void UpdateAll();
    static std::size_t LiveCount();
    // Forgets every brain and every virtual camera (engine reset).
    static void ResetAll();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplyFieldOfView(const VirtualCamera& camera);

    Ref<VirtualCamera> active_;
};

}  // namespace engine
