#pragma once

namespace engine {

// Registers ParticleSystem for scene and template files, and the operations event lists may
// call on it: ParticleSystem.Play, Stop (with clear), Clear and SetSimulationSpeed.
void RegisterParticleComponents();

}  // namespace engine
