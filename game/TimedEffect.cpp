/*
 * Instantiates an effect template and leaves its removal to a delayed call, returning without
 * waiting for it; taskName goes to Forget with the detached task.
 */
#include "game/TimedEffect.h"

#include "engine/assets/TemplateRef.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "framework/fw/AsyncExtentions.h"

void SpawnTimedEffect(engine::Component* owner, const engine::TemplateRef& effect,
                      engine::Transform& parent, float seconds, std::string_view taskName) {
    const auto effectTemplate = effect.Get();
    if (effectTemplate == nullptr) {
        return;
    }
    engine::SceneObject* spawned = engine::Instantiate(*effectTemplate, parent);
    if (spawned == nullptr) {
        return;
    }
    // The callback holds a Ref rather than the raw pointer, because the effect may be destroyed
    // with its parent before the delay ends.
    OrvFramework::Fw::AsyncExtentions::DelayCall(
        owner,
        [spawnedRef = engine::Ref<engine::SceneObject>(spawned)] {
            engine::Destroy(spawnedRef.Get());
        },
        seconds)
        .Forget(taskName);
}
