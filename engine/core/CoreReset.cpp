/*
 * Returns core's shared state to its start in a fixed order, scenes first.
 */
#include "engine/core/CoreReset.h"

#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MemoryCounters.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace engine {

void ResetCoreState() {
    SceneSystem::Reset();
    // Destroys still queued must run before the lifecycle is reset.
    Lifecycle::RunDeferredDestroys();
    Lifecycle::Reset();
    Layers::Reset();
    MemoryCounters::Reset();
    Random::Reset();
}

}  // namespace engine
