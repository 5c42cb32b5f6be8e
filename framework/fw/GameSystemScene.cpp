/*
 * Runs the start-up as one coroutine, launched on creation. It suspends for the context, for the
 * mediation gate and for the scene load, and objects may vanish during those waits. It therefore
 * holds the context and settings through Refs and checks them again before use.
 */
#include "framework/fw/GameSystemScene.h"

#include <string>

#include "engine/async/FrameWait.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/Context.h"
#include "framework/fw/ProjectSettings.h"
#include "framework/fw/SceneManager.h"
#include "framework/mediation/MediationManager.h"

namespace OrvFramework::Fw {
namespace {

// The splash scene unless it is unset or blank; then the startup scene.
std::string FirstSceneName(const ProjectSettings& settings) {
    if (settings.splashScene && !IsBlankSceneName(*settings.splashScene)) {
        return *settings.splashScene;
    }
    // An unset startup scene becomes an empty name, so the caller has one blank test for both
    // cases.
    return settings.startupScene.value_or(std::string());
}

}  // namespace

void GameSystemScene::Fields(engine::FieldVisitor& v) {
    v("_onInitialize", _onInitialize);
}

void GameSystemScene::OnCreate() {
    // OnCreate returns void and cannot await the task, so it is let go under a name.
    Start().Forget("GameSystemScene.Start");
}

engine::BoundTask<> GameSystemScene::Start() {
    Context* published = co_await Context::GetContextAsync();
    const engine::Ref<Context> context(published);
    const engine::Ref<ProjectSettings> settings(ProjectSettings::Instance());
    // Taken first: a listener may take this component down with it, and the wait below then
    // ends this coroutine without touching it.
    const engine::CancellationToken token = DestroyToken();
    _onInitialize.Invoke();

    // A gate that cannot open ends the wait too, so that its absence is reported once.
    bool noMediationManager = false;
    // The flag is a local of this coroutine, captured by reference: it outlives the suspended wait
    // and tells afterwards which of the two reasons ended it.
    co_await engine::WaitUntil(
        [context, &noMediationManager] {
            // Looked up afresh on each check, so a context or manager that disappears during the
            // wait is noticed. Both cases set the same flag and give the same error.
            const Context* current = context.Get();
            const MediationManager* mediation =
                current != nullptr ? current->GetManager<MediationManager>() : nullptr;
            if (mediation == nullptr) {
                noMediationManager = true;
                return true;
            }
            return mediation->IsExistsCMPRequest();
        },
        token);
    if (noMediationManager) {
        engine::Log::Error(
            "no MediationManager is registered in the context, so the start-up gate cannot "
            "open; no first scene is loaded",
            Owner().Name());
        co_return;
    }

    const ProjectSettings* held = settings.Get();
    if (held == nullptr) {
        engine::Log::Error("the settings asset is gone; no first scene is loaded", Owner().Name());
        co_return;
    }
    const std::string sceneName = FirstSceneName(*held);
    // Having no scene configured is allowed, so this ends without an error line.
    if (IsBlankSceneName(sceneName)) {
        co_return;
    }
    // The Ref is tested before it is dereferenced, because the context may have gone since the
    // gate check.
    SceneManager* sceneManager =
        context.Get() != nullptr ? context->GetManager<SceneManager>() : nullptr;
    if (sceneManager == nullptr) {
        engine::Log::Error("no SceneManager is registered in the context; the first scene \"" +
                               sceneName + "\" is not loaded",
                           Owner().Name());
        co_return;
    }
    co_await sceneManager->LoadScene(sceneName);
}

}  // namespace OrvFramework::Fw
