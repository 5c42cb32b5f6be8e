#include "framework/fw/EnvLightReload.h"

#include "engine/assets/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"
#include "framework/fw/Context.h"
#include "framework/fw/SceneManager.h"

namespace OrvFramework::Fw {

void EnvLightReload::Fields(engine::FieldVisitor& v) {
    v("skyBoxMaterial", skyBoxMaterial);
}

void EnvLightReload::OnCreate() {
    Start().Forget("EnvLightReload.Start");
}

engine::BoundTask<> EnvLightReload::Start() {
    Context* context = co_await Context::GetContextAsync();
    if (context == nullptr) {
        co_return;
    }
    SceneManager* sceneManager = context->GetManager<SceneManager>();
    if (sceneManager == nullptr) {
        engine::Log::Error(
            "no SceneManager is registered in the context; the ambient lighting and the skybox "
            "are left as they are",
            Owner().Name());
        co_return;
    }
    // A scene unloaded before it was ever shown takes this object with it, and the error that
    // then ends the wait concerns nobody: this coroutine ends quietly before it.
    co_await sceneManager->waitActive(Owner());
    engine::RenderSettings::RequestAmbientRefresh();
    engine::RenderSettings::SetSkybox(skyBoxMaterial);
}

}  // namespace OrvFramework::Fw
