/*
 * Makes the play components known to the engine by type, then publishes some of their methods
 * under text names. Every type that offers an operation is registered as a component first.
 */
#include "game/PlayRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "game/BeltEffect.h"
#include "game/ContainerObject.h"
#include "game/GradeUpArea.h"
#include "game/PlayerController.h"
#include "game/TrashArea.h"
#include "game/TrashCollecter.h"
#include "game/TrashObject.h"
#include "game/UIController.h"
#include "game/WaterCleanArea.h"
#include "game/WaterCrossFade.h"

void RegisterPlayComponents() {
    engine::ComponentRegistry::Register<TrashCollecter>();
    engine::ComponentRegistry::Register<TrashObject>();
    engine::ComponentRegistry::Register<PlayerController>();
    engine::ComponentRegistry::Register<GradeUpArea>();
    engine::ComponentRegistry::Register<BeltEffect>();
    engine::ComponentRegistry::Register<TrashArea>();
    engine::ComponentRegistry::Register<ContainerObject>();
    engine::ComponentRegistry::Register<WaterCleanArea>();
    engine::ComponentRegistry::Register<WaterCrossFade>();
    engine::ComponentRegistry::Register<UIController>();

    // Public operations that scene data may wire to buttons, timers and other event lists.
    engine::Operations::Register<TrashArea>("EmitThrowEffect", &TrashArea::EmitThrowEffect);
    // The string is what wiring refers to, and it is separate from the method's name: renaming the
    // method alone keeps the wiring, changing the string loses it.
    engine::Operations::Register<TrashArea>("EmitCrashEffect", &TrashArea::EmitCrashEffect);
    engine::Operations::Register<WaterCleanArea>("Run", &WaterCleanArea::Run);
    engine::Operations::Register<WaterCrossFade>("ApplyRate", &WaterCrossFade::ApplyRate);
    // The second template argument is the type of the value the method takes: float here, int for
    // the money effect below, none for the operations above.
    engine::Operations::Register<WaterCrossFade, float>("SetRate", &WaterCrossFade::SetRate);
    engine::Operations::Register<UIController, int>("EmitMoneyEffect",
                                                    &UIController::EmitMoneyEffect);
}
