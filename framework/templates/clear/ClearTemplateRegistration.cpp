/*
 * Ties the clear screen's component types, and the methods its buttons call, to the engine's
 * registries.
 */
#include "framework/templates/clear/ClearTemplateRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "framework/templates/clear/Meter.h"
#include "framework/templates/clear/SampleClearController.h"

namespace OrvFramework::Fw {

void RegisterClearTemplateComponents() {
    using engine::ComponentRegistry;
    using engine::Operations;
    ComponentRegistry::Register<Meter>();
    ComponentRegistry::Register<SampleClearController>();
    // The string is the name an event list uses, separate from the C++ name, so renaming the
    // method must leave the string alone.
    Operations::Register<SampleClearController>("StopRoulette",
                                                &SampleClearController::StopRoulette);
    Operations::Register<SampleClearController>("GetReward", &SampleClearController::GetReward);
    Operations::Register<SampleClearController>("GetBonusReward",
                                                &SampleClearController::GetBonusReward);
}

}  // namespace OrvFramework::Fw
