/*
 * Adds the stage's component types to the engine's ComponentRegistry in one call; the managers go
 * through the same registry as the behaviours, and a new stage component needs its own line here.
 */
#include "game/StageRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/CameraSwitchArea.h"
#include "game/GameManager.h"
#include "game/RandomSpawner.h"
#include "game/ResourceConverter.h"
#include "game/StageManager.h"
#include "game/ThirdPersonControllerEx.h"

void RegisterStageComponents() {
    engine::ComponentRegistry::Register<StageManager>();
    engine::ComponentRegistry::Register<GameManager>();
    engine::ComponentRegistry::Register<ThirdPersonControllerEx>();
    engine::ComponentRegistry::Register<RandomSpawner>();
    engine::ComponentRegistry::Register<CameraSwitchArea>();
    engine::ComponentRegistry::Register<ResourceConverter>();
}
