#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace OrvFramework::Fw {

// Sits on the canvas of an overlay scene. When created it makes sure a UI event system is
// current (its own object, named EventSystemName, in the active scene, with the pointer input
// module), and has the canvas draw through the shared UI camera, the object tagged UICameraTag:
// a canvas camera of the overlay's own is destroyed with its object. When that object is the
// canvas's own or one above it, or holds the shared camera below it, only the camera component
// goes, so the overlay and the shared camera live on. RemoveSelfScene closes the overlay through
// the scene-flow manager.
//
// No file fields.
class BaseUISetting final : public engine::Behaviour {
    ORV_COMPONENT(BaseUISetting)

  public:
    static constexpr std::string_view EventSystemName = "EventSystem";
    static constexpr std::string_view UICameraTag = "UICamera";

    BaseUISetting() = default;

    void RemoveSelfScene();

  protected:
    void OnCreate() override;

  private:
    void UseSharedCamera();
    void DropOwnCamera(engine::Camera& own, const engine::SceneObject& shared) const;
};

}  // namespace OrvFramework::Fw
