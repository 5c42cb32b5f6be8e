/*
 * Prepares an overlay's canvas when it is created: an event system is ensured first, then the
 * canvas is moved to the shared camera found by tag. The overlay's former camera is removed on the
 * way, with its whole object where that harms neither the canvas nor the shared camera.
 */
#include "framework/fw/BaseUISetting.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/fw/RemoveOwnScene.h"

namespace OrvFramework::Fw {

static_assert(BaseUISetting::EventSystemName == engine::EventSystem::kObjectName,
              "the event system an overlay makes is the one the engine makes");

void BaseUISetting::OnCreate() {
    engine::EventSystem::EnsureCurrent();
    UseSharedCamera();
}

void BaseUISetting::RemoveSelfScene() {
    RemoveOwnScene(*this);
}

void BaseUISetting::UseSharedCamera() {
    engine::SceneObject* shared = engine::SceneObject::FindWithTag(UICameraTag);
    // With no shared camera loaded, the canvas keeps the camera it has.
    if (shared == nullptr) {
        return;
    }
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    engine::Camera* own = canvas->WorldCamera();
    // The canvas already draws through a tagged camera; going on would destroy that camera as if
    // it were the overlay's own.
    if (own != nullptr && own->Owner().CompareTag(UICameraTag)) {
        return;
    }
    if (own != nullptr) {
        DropOwnCamera(*own, *shared);
    }
    canvas->SetWorldCamera(shared->GetComponent<engine::Camera>());
}

void BaseUISetting::DropOwnCamera(engine::Camera& own, const engine::SceneObject& shared) const {
    engine::SceneObject& cameraObject = own.Owner();
    const engine::Transform& cameraTransform = cameraObject.GetTransform();
    // Destroying an object takes its children along, so a camera object above the canvas or the
    // shared camera loses just its camera component.
    if (Owner().GetTransform().IsChildOf(cameraTransform) ||
        shared.GetTransform().IsChildOf(cameraTransform)) {
        engine::Destroy(&own);
        return;
    }
    engine::Destroy(&cameraObject);
}

}  // namespace OrvFramework::Fw
