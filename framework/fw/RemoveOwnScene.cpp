/*
 * Removes an overlay's own scene by name: the plain function finds the scene and starts the task,
 * which waits for the scene manager.
 */
#include "framework/fw/RemoveOwnScene.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/SceneFlowAccess.h"
#include "framework/fw/SceneManager.h"

namespace OrvFramework::Fw {

engine::Task<> RemoveSceneNamed(std::string sceneName) {
    engine::Task<SceneManager*> access = SceneFlowAsync(sceneName, "the overlay stays open");
    SceneManager* scenes = co_await access;
    // SceneFlowAsync has already logged the reason, so nothing more is reported here.
    if (scenes == nullptr) {
        co_return;
    }
    engine::Task<bool> removal = scenes->RemoveScene(sceneName);
    [[maybe_unused]] const bool removed = co_await removal;
}

void RemoveOwnScene(const engine::Component& component) {
    const engine::Scene* scene = component.Owner().GetScene();
    if (scene == nullptr) {
        return;
    }
    // Nobody awaits this task, so it is detached under a label.
    RemoveSceneNamed(scene->Name()).Forget("RemoveSelfScene");
}

}  // namespace OrvFramework::Fw
