#include "framework/fw/BaseUISetting.h"

#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "framework/fw/RemoveOwnScene.h"

namespace OrvFramework::Fw {
namespace {

// `object` is `ancestor` or lies below it.
bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (&t->Owner() == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

void BaseUISetting::OnCreate() {
    EnsureEventSystem();
    UseSharedCamera();
}

void BaseUISetting::RemoveSelfScene() {
    RemoveOwnScene(*this);
}

void BaseUISetting::EnsureEventSystem() {
    if (engine::EventSystem::Current() != nullptr) {
        return;
    }
    engine::Scene* scene = engine::SceneSystem::ActiveScene();
    if (scene == nullptr) {
        return;
    }
    engine::SceneObject& object = scene->CreateObject(std::string(EventSystemName));
    object.AddComponent<engine::EventSystem>();
    object.AddComponent<engine::PointerInputModule>();
}

void BaseUISetting::UseSharedCamera() {
    engine::SceneObject* shared = engine::SceneObject::FindWithTag(UICameraTag);
    if (shared == nullptr) {
        return;
    }
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    engine::Camera* own = canvas->WorldCamera();
    if (own != nullptr && own->Owner().CompareTag(UICameraTag)) {
        return;
    }
    if (own != nullptr) {
        DropOwnCamera(*own, *shared);
        canvas->SetWorldCamera(nullptr);
    }
    canvas->SetWorldCamera(shared->GetComponent<engine::Camera>());
}

void BaseUISetting::DropOwnCamera(engine::Camera& own, const engine::SceneObject& shared) const {
    engine::SceneObject& cameraObject = own.Owner();
    if (IsWithin(Owner(), cameraObject) || IsWithin(shared, cameraObject)) {
        engine::Destroy(&own);
        return;
    }
    engine::Destroy(&cameraObject);
}

}  // namespace OrvFramework::Fw
