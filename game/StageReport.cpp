/*
 * Builds a JSON snapshot by searching the loaded scenes afresh on each call, so no component
 * pointer is kept between calls. Progress comes from the current context's StageManager, and the
 * other entries from live scene components. When its source is missing an entry becomes null,
 * except that stagesCleared falls back to 0 and resultShown to false.
 */
#include "game/StageReport.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/Context.h"
#include "game/GameManager.h"
#include "game/PlayerController.h"
#include "game/StageManager.h"
#include "game/TrashCollecter.h"
#include "game/TrashObject.h"
#include "game/UIController.h"
#include "game/WaterCrossFade.h"

namespace {

// Every live component of type T on the objects of the loaded scenes.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (engine::Scene* scene : engine::SceneSystem::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            // An object already marked for destruction is still in the scene's list, so without
            // this test a piece picked up earlier in the frame would count in litterLeft.
            if (object == nullptr || object->IsDestroying()) {
                continue;
            }
            for (T* component : object->GetComponents<T>()) {
                found.push_back(component);
            }
        }
    }
    return found;
}

template <class T>
T* FindFirst() {
    // With several matches, the first object of the first loaded scene that has one wins.
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

// Both arguments are evaluated before the call, so `present` does not protect the value
// expression; callers repeat the null test inside it.
nlohmann::json OrNull(bool present, nlohmann::json value) {
    return present ? std::move(value) : nlohmann::json(nullptr);
}

}  // namespace

nlohmann::json StageReport() {
    const OrvFramework::Fw::Context* context = OrvFramework::Fw::Context::Current();
    const StageManager* stages = context != nullptr ? context->GetManager<StageManager>() : nullptr;
    const GameManager* game = FindFirst<GameManager>();
    const PlayerController* player = FindFirst<PlayerController>();
    // Reached through the player, so `carried` is null without a player even if a collector exists
    // elsewhere.
    const TrashCollecter* collector = player != nullptr ? player->trashCollecter() : nullptr;
    const WaterCrossFade* water = FindFirst<WaterCrossFade>();
    const UIController* screen = FindFirst<UIController>();
    // Null and zero mean different things here: a player without money reports 0, no player
    // reports null.
    return {
        {"stageId", OrNull(stages != nullptr, stages != nullptr ? stages->stageId() : 0)},
        {"template", OrNull(game != nullptr && !game->BuiltTemplateName().empty(),
                            game != nullptr ? game->BuiltTemplateName() : "")},
        {"stagesCleared", stages != nullptr ? stages->stagesCleared() : 0},
        {"money", OrNull(player != nullptr, player != nullptr ? player->money() : 0)},
        {"grade", OrNull(player != nullptr, player != nullptr ? player->grade() : 0)},
        {"carried",
         OrNull(collector != nullptr, collector != nullptr ? collector->collectCount() : 0)},
        {"litterLeft", FindAll<TrashObject>().size()},
        {"cleanRate", OrNull(water != nullptr, water != nullptr ? water->rate() : 0.0f)},
        {"resultShown", screen != nullptr && screen->resultShown()},
    };
}
