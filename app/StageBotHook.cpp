#include "app/StageBotHook.h"

#include "framework/fw/Context.h"
#include "game/StageManager.h"

#include "game/StageBot.h"

namespace app {

void StageBotHook::AfterFrame() {
    engine::Scene* active = engine::SceneSystem::ActiveScene();
    if (active == nullptr || served_.Get() == active) {
        return;
    }
    if (StageBot::AttachToPlayer(*active) != nullptr) {
        served_ = active;
    }
}

}  // namespace app

namespace app {

int StageBotHook::StagesCleared() const {
    const OrvFramework::Fw::Context* context = OrvFramework::Fw::Context::Current();
    const StageManager* stages = context != nullptr ? context->GetManager<StageManager>() : nullptr;
    return stages != nullptr ? stages->stagesCleared() : 0;
}

}  // namespace app
