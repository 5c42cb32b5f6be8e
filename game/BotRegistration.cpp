/*
 * Puts StageBot and SettingsVisit in the engine's component registry, without any operations for
 * events.
 */
#include "game/BotRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/SettingsVisit.h"
#include "game/StageBot.h"

void RegisterBotComponents() {
    engine::ComponentRegistry::Register<StageBot>();
    engine::ComponentRegistry::Register<SettingsVisit>();
}
