#include "framework/fw/EnvLightReload.h"

#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"
#include "framework/fw/Context.h"
#include "framework/fw/Errors.h"
#include "framework/fw/SceneManager.h"

namespace OrvFramework::Fw {

void EnvLightReload::Fields(engine::FieldVisitor& v) {
    v("skyBoxMaterial", skyBoxMaterial);
}

void EnvLightReload::OnCreate() {
    Start().Forget("EnvLightReload.Start");
}

engine::Task<> EnvLightReload::Start() {
    const engine::Ref<EnvLightReload> self(this);
    const std::string objectName = Owner().Name();
    Context* context = co_await Context::GetContextAsync();
    if (self.Get() == nullptr || context == nullptr) {
        co_return;
    }
    SceneManager* sceneManager = context->GetManager<SceneManager>();
    if (sceneManager == nullptr) {
        engine::Log::Error(
            "no SceneManager is registered in the context; the ambient lighting and the skybox "
            "are left as they are",
            objectName);
        co_return;
    }
    // A scene unloaded before it was ever shown takes this object with it; that ends the wait
    // with an error that concerns nobody.
    bool ownObjectGone = false;
    try {
        co_await sceneManager->waitActive(Owner());
    } catch (const NullReferenceError&) {
        if (self.Get() != nullptr) {
            throw;
        }
        ownObjectGone = true;
    }
    if (ownObjectGone || self.Get() == nullptr) {
        co_return;
    }
    engine::RenderSettings::RequestAmbientRefresh();
    engine::RenderSettings::SetSkybox(skyBoxMaterial);
}

}  // namespace OrvFramework::Fw
