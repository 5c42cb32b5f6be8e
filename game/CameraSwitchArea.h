#pragma once

#include <string_view>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

// A trigger volume that hands the view to its own virtual camera while the player is inside:
// the camera is off from the start, on at every entry of an enter-layer object and off at every
// exit of an exit-layer object. It does not count who is inside, so one exit turns it off even
// while another enter-layer object remains. Which camera then wins, and the blend, are the
// camera system's business.
class CameraSwitchArea : public engine::Behaviour {
    ORV_COMPONENT(CameraSwitchArea)

  public:
    CameraSwitchArea() = default;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    static constexpr std::string_view EnterLayerName = "Player";
    static constexpr std::string_view ExitLayerName = "Player";

    // Looked up by name at every event; a layer the project does not define lets nobody pass.
    static bool IsOnLayer(const engine::Collider* other, std::string_view layerName);
    static bool IsEnterLayer(const engine::Collider* other);
    static bool IsExitLayer(const engine::Collider* other);
    void EnableCamera();
    void DisableCamera();
    void SetCameraEnabled(bool enabled);

    engine::Ref<engine::VirtualCamera> _virtualCamera;
};
