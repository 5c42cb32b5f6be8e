/*
 * Makes the particle component known to the registry and binds its playback methods to operation
 * names.
 */
#include "engine/particles/ParticleRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleComponents() {
    ComponentRegistry::Register<ParticleSystem>();

    Operations::Register<ParticleSystem>("Play", &ParticleSystem::Play);
    // The bool is the clear flag: true removes live particles at once, false only ends emission
    // and lets them age out.
    Operations::Register<ParticleSystem, bool>("Stop", &ParticleSystem::Stop);
    Operations::Register<ParticleSystem>("Clear", &ParticleSystem::Clear);
    Operations::Register<ParticleSystem, float>("SetSimulationSpeed",
                                                &ParticleSystem::SetSimulationSpeed);
}

}  // namespace engine
