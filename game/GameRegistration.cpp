/*
 * Gathers the separate registration functions behind one call, which runs them one after another.
 */
#include "game/GameRegistration.h"

#include "game/BotRegistration.h"
#include "game/OverlayOpener.h"
#include "game/PlayRegistration.h"
#include "game/StageRegistration.h"

void RegisterGameComponents() {
    RegisterStageComponents();
    RegisterPlayComponents();
    RegisterBotComponents();
    RegisterOverlayOpenerComponents();
}
