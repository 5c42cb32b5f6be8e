#include "app/StageBotHook.h"

#include "framework/fw/Context.h"
#include "game/StageManager.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "game/PlayerController.h"
#include "game/StageBot.h"

namespace app {
namespace {

bool HasPlayer(const engine::Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (object != nullptr && object->ActiveInHierarchy() &&
            object->GetComponent<PlayerController>() != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

void StageBotHook::AfterFrame() {
    engine::Scene* active = engine::SceneSystem::ActiveScene();
    if (active == nullptr || served_.Get() == active) {
        return;
    }
    if (!SettingsVisited(*active)) {
        return;
    }
    if (StageBot::AttachToPlayer(*active) != nullptr) {
        served_ = active;
    }
}

bool StageBotHook::SettingsVisited(engine::Scene& scene) {
    if (visitEnded_) {
        return true;
    }
    if (visitStarted_) {
        const SettingsVisit* visit = visit_.Get();
        if (visit != nullptr && !visit->IsDone()) {
            return false;
        }
        visitEnded_ = true;
        if (visit != nullptr) {
            engine::Destroy(&visit->Owner());
        }
        return true;
    }
    if (!HasPlayer(scene)) {
        return false;
    }
    visit_ = &scene.CreateObject("SettingsVisit").AddComponent<SettingsVisit>();
    visitStarted_ = true;
    return false;
}

}  // namespace app

namespace app {

int StageBotHook::StagesCleared() const {
    const OrvFramework::Fw::Context* context = OrvFramework::Fw::Context::Current();
    const StageManager* stages = context != nullptr ? context->GetManager<StageManager>() : nullptr;
    return stages != nullptr ? stages->stagesCleared() : 0;
}

}  // namespace app
