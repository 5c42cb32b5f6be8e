/*
 * Plays the logo at the master volume and moves on to the startup scene when it ends. Start waits
 * for the published context, so the volume it reads already includes the saved preference, then
 * gives the player that volume and a callback. The callback leads to OnCorporateIdentityEnd, which
 * starts the scene load.
 */
#include "framework/fw/CorporateIdentityController.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/AudioManagerBase.h"
#include "framework/fw/StartupSceneLoad.h"

namespace OrvFramework::Fw {

void CorporateIdentityController::Fields(engine::FieldVisitor& v) {
    v("_ciPlayer", _ciPlayer);
}

void CorporateIdentityController::OnCreate() {
    Start().Forget("CorporateIdentityController.Start");
}

engine::BoundTask<> CorporateIdentityController::Start() {
    Context* context = co_await Context::GetContextAsync();
    // Kept as a Ref because the end callback comes later, when the context may have been
    // destroyed.
    _context = context;
    if (context == nullptr) {
        co_return;
    }
    float volume = 1.0f;
    if (const auto* audio = context->GetManager<AudioManagerBase>()) {
        volume = audio->MasterVolume();
    } else {
        engine::Log::Error(
            "no AudioManagerBase is registered in the context; the logo plays at full volume",
            Owner().Name());
    }
    Pemble::CorporateIdentity::CIPlayer* player = _ciPlayer.Get();
    if (player == nullptr) {
        engine::Log::Error("no logo player is set; the logo never ends", Owner().Name());
        co_return;
    }
    // The callback holds a Ref instead of this, so a logo that ends after the controller is
    // destroyed does nothing.
    const engine::Ref<CorporateIdentityController> self(this);
    player->Setup(volume, [self] {
        if (CorporateIdentityController* controller = self.Get()) {
            controller->OnCorporateIdentityEnd();
        }
    });
}

void CorporateIdentityController::OnCorporateIdentityEnd() {
    Context* context = _context.Get();
    if (context == nullptr) {
        engine::Log::Error("the context is gone; the startup scene is not loaded", Owner().Name());
        return;
    }
    // The load is started without being awaited, so the player's callback returns without waiting
    // for the scene.
    LoadStartupScene(*context, Owner().Name()).Forget("CorporateIdentityController.OnEnd");
}

}  // namespace OrvFramework::Fw
