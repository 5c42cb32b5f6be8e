/*
 * Attaches the bot to the active scene's player, but not before one settings visit has ended.
 * AfterFrame returns early for a scene already served, and otherwise asks SettingsVisited whether
 * it may go on. The visit state only moves forward, so later scenes pass that test at once.
 */
#include "app/StageBotHook.h"

#include "framework/fw/Context.h"
#include "game/StageManager.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "game/StageBot.h"

namespace app {

void StageBotHook::AfterFrame() {
    engine::Scene* active = engine::SceneSystem::ActiveScene();
    if (active == nullptr || served_.Get() == active) {
        return;
    }
    if (!SettingsVisited(*active)) {
        return;
    }
    // A null result leaves served_ as it was, so the next call tries this scene again.
    if (StageBot::AttachToPlayer(*active) != nullptr) {
        served_ = active;
    }
}

bool StageBotHook::SettingsVisited(engine::Scene& scene) {
    if (visitState_ == VisitState::Ended) {
        return true;
    }
    if (visitState_ == VisitState::Running) {
        const SettingsVisit* visit = visit_.Get();
        // A visit that can no longer be reached counts as ended; otherwise the bot would wait for
        // it for ever.
        if (visit != nullptr && !visit->IsDone()) {
            return false;
        }
        visitState_ = VisitState::Ended;
        if (visit != nullptr) {
            engine::Destroy(&visit->Owner());
        }
        return true;
    }
    if (StageBot::FindPlayer(scene) == nullptr) {
        return false;
    }
    visit_ = &scene.CreateObject("SettingsVisit").AddComponent<SettingsVisit>();
    visitState_ = VisitState::Running;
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
