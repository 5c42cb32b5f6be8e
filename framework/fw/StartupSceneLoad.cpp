/*
 * Looks up the SceneManager in the given context and the startup scene in the project settings,
 * then awaits the load; either one missing ends the coroutine early with an error.
 */
#include "framework/fw/StartupSceneLoad.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/fw/Context.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/fw/SceneManager.h"

namespace OrvFramework::Fw {

engine::Task<> LoadStartupScene(Context& context, std::string_view caller) {
    const std::string callerName(caller);
    SceneManager* sceneManager = context.GetManager<SceneManager>();
    if (sceneManager == nullptr) {
        engine::Log::Error(
            "no SceneManager is registered in the context; the startup scene is not loaded",
            callerName);
        co_return;
    }
    const ProjectSettings* settings = ProjectSettings::Instance();
    // The pointer is tested first because startupScene is read through it, and startupScene itself
    // because it is dereferenced below.
    if (settings == nullptr || !settings->startupScene) {
        engine::Log::Error("no startup scene is set; nothing is loaded", callerName);
        co_return;
    }
    const bool loaded = co_await sceneManager->LoadScene(*settings->startupScene);
    static_cast<void>(loaded);
}

}  // namespace OrvFramework::Fw
